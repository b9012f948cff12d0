#pragma once
// Eyebrow: one brow of the character, worked twice. First the razor shaves off the untidy
// brow (`_default`): Active hands it to the paint surface to be cleared, shows the hint and
// arms the trigger the razor reacts to. Then the brow brush paints the new brow (`_new`,
// the pick's shape, transparent until painted): ActiveBrush hands it to the surface to be
// brushed in. A pick of the brow brush gives `_new` the pick's picture of this brow's side
// and, when the level has a brow position table, the pick's place; the final pick shows it
// at once, the untidy brow gone.
#include <memory>

#include "core/data/so_option.h"
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/brows_lashes/i_brows_lashes_features.h"
#include "features/brows_lashes/pick_place.h"

namespace rp {

class Collider2D;
class GameObject;
class SpriteRenderer;

class Eyebrow : public ObjectMakeUp, public IEyebrow, public IGetTrans {
 public:
  static constexpr float kShowNewDelay = 0.25f;  // seconds before the new brow turns opaque

  Ref<SpriteRenderer> _default;  // the untidy brow
  Ref<SpriteRenderer> _new;      // the new brow, transparent until painted
  Ref<GameObject> suggest;       // the hint
  Ref<Collider2D> _collider;     // its trigger on its own object, off until the razor comes
  PickPlaces _dataPos;           // the level's brow table; may be missing
  bool isRight = false;          // which side of a pick it wears

  // Loads the brow table, switches the trigger off and listens to its channels.
  void Awake() override;

  void Active() override;
  void ActiveBrush() override;
  // The untidy brow goes.
  void ForceFinish() override;
  // The untidy brow's transform: where the razor works.
  Transform& GetTransform() override;

 private:
  void OnPick(const DataPick& _pick, bool _final);
  void OnDoneBrush(TypeOfAction _kind);
  void SetHint(bool _on);
};

}  // namespace rp
