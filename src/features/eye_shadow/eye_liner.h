#pragma once
// EyeLiner: the liner of one eye, drawn twice: `open` on the open eye's lash line and
// `close` on the closed lid, where the brush paints it. A pick dresses both (pictures 0 and
// 1 of its side, at points 0 and 1 of its place) and prepares the hidden hint; once the
// liner is painted (or worn from a final pick) it follows the eye state: the open-eye
// picture while the eyes are open, the closed-lid one while they are closed.
#include <memory>

#include "core/data/so_option.h"
#include "core/data/so_pos_local_make_up.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "features/eye_shadow/i_eye_liner.h"

namespace rp {

class GameObject;
class SpriteRenderer;

class EyeLiner : public Component, public IEyeLiner {
 public:
  Ref<SpriteRenderer> open;                   // the liner on the open eye
  Ref<SpriteRenderer> close;                  // the liner on the closed lid
  std::shared_ptr<SO_PosLocalMakeUp> posLocal;  // the level's liner places, loaded when created
  bool isRight = false;                       // wears the right side of a pick
  Ref<GameObject> suggestSpawn;               // the hint of the current pick
  bool isEnabled = false;                     // its paint pass has started
  bool doneEye = false;                       // painted: it follows the eye state

  // Loads the place table and listens to the picks and the finished liners.
  void Awake() override;

  void Scratch() override;
  void Active(bool _open) override;

 private:
  // Pictures and places of the pick on both layers.
  void Dress(const DataPick& _pick);
  int Level() const;
};

}  // namespace rp
