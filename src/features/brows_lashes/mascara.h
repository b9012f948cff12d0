#pragma once
// Mascara: the mascara of one eye, a picture for the open eye (`open`) and one for the
// closed lid (`close`), both hidden until the wand has been. A mascara pick gives them the
// pick's pictures of this eye's side at the pick's places. When the wand is due here the
// hint and the trigger come on; the wand's touch shows the mascara on the closed lid. Once
// both eyes are done both pictures show, and from then on the eye state picks which one is
// seen.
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

class Mascara : public ObjectMakeUp, public IMascara, public IGetTrans {
 public:
  Ref<SpriteRenderer> open;   // on the open eye
  Ref<SpriteRenderer> close;  // on the closed lid
  Ref<GameObject> suggest;    // the hint
  bool isRight = false;       // which side of a pick it wears
  PickPlaces posLocal;        // "SO_DATA/<level>/PosLocal/Mascara"
  Ref<Collider2D> _collider;  // its trigger on its own object, off at first

  // Loads the mascara table, switches the trigger off and listens to the picks.
  void Awake() override;

  float GetPosX() const override;
  void Active() override;
  void Apply() override;
  void Open(bool _on) override;
  void Active(bool _open) override;
  // The closed-lid picture's transform: where the wand lays the mascara.
  Transform& GetTransform() override;

 private:
  void OnPick(const DataPick& _pick, bool _final);
  void SetHint(bool _on);
  void SetTrigger(bool _on);
};

}  // namespace rp
