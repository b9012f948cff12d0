#pragma once
// EyeLash: the lashes of one eye, from sparse old lashes (`eyeLash`) to a false strip. A lash
// pick gives the strip as the tweezers place it (`eyeLashNew`) and the finished lashes
// (`eyeLashBrush`) the pick's first right-side picture, for both eyes (the left eye's layers
// mirror it), each at the pick's place for this eye's side. When the strip is due its hint
// and trigger come on; the tweezers' clip (Apply) takes the old lashes off and shows the
// strip faintly. The lash brush then paints the finished lashes in (Restore); once it is
// done the strip and the old lashes go and the painted lashes stay. The final pick shows the
// finished lashes at once.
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

class EyeLash : public ObjectMakeUp, public IEyeLash, public IGetTrans {
 public:
  static constexpr float kShowBrushDelay = 0.25f;  // seconds before the lashes to paint turn opaque
  static constexpr float kPlacedAlpha = 0.3f;      // the strip as the tweezers leave it

  Ref<SpriteRenderer> eyeLash;       // the sparse old lashes
  Ref<SpriteRenderer> eyeLashNew;    // the strip as placed, transparent at first
  Ref<SpriteRenderer> eyeLashBrush;  // the finished lashes, transparent until painted
  Ref<GameObject> suggest;           // the hint
  bool isRight = false;              // which side of the lash table it reads
  PickPlaces _dataPos;               // "SO_DATA/<level>/PosLocal/EyeLash"
  Ref<Collider2D> _collider;         // its trigger on its own object, off at first
  bool doneBrushEyelash = false;     // its lashes have been handed to the lash brush

  // Loads the lash table, switches the trigger off and listens to its channels.
  void Awake() override;

  void Apply() override;
  void ActiveSuggest(bool _on) override;
  void ActiveBrush() override;
  // The strip's transform: where the tweezers put it.
  Transform& GetTransform() override;

 private:
  void OnPick(const DataPick& _pick, bool _final);
  void OnDoneBrush(TypeOfAction _kind);
  void SetHint(bool _on);
  void SetTrigger(bool _on);
};

}  // namespace rp
