#pragma once
// Lip: the upper and the lower lip, each a layer with its hint as its first child. A pick
// dresses both (pictures 0 and 1 of its right side); the lipstick paints the upper lip
// first, then the lower (refSprite is the one being painted), and the lips done are counted
// for the brush. The count lives with the scene and starts from zero whenever a Lip is
// created, so every makeover counts its own two lips.
#include "core/data/so_option.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"

namespace rp {

class Engine;
class GameObject;
class SpriteRenderer;

class Lip : public ObjectMakeUp {
 public:
  Ref<SpriteRenderer> up;         // the upper lip
  Ref<SpriteRenderer> under;      // the lower lip
  Ref<SpriteRenderer> refSprite;  // the lip being painted

  // Lips painted so far in the current makeover.
  static int cntComplete(Engine& engine);

  // Resets the count and listens to the picks and the lipstick.
  void Awake() override;

 private:
  static int& Count(Engine& engine);
  static GameObject* HintOf(SpriteRenderer* lip);
  void Dress(const DataPick& _pick);
};

}  // namespace rp
