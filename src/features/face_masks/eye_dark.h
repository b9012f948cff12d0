#pragma once
// EyeDark: one dark circle under an eye, with the eye patch's two looks on it: the fresh
// patch (spriteEyeMaskBefore) and the used one (spriteEyeMaskAfter), both transparent at
// first. The chosen patch (ChooseOption with EyeMask) gives them their pictures: pictures 0
// and 1 of the pick's right side. When its patch is on the way (Active) its hint shows and
// its trigger takes the patch; TreatMent plays the soak: the fresh patch and the circle
// fade out while the used patch fades in, then the peel-off overlay of its eye takes over
// (NewEyeMask at the patch) and the whole feature leaves the face.
#include "core/tools/i_get_trans.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "features/face_masks/i_face_mask_features.h"

namespace rp {

class Collider2D;
class DataPick;
class GameObject;
class SpriteRenderer;

class EyeDark : public ObjectMakeUp, public IEyeDark, public IGetTrans {
 public:
  static constexpr float kSoakTime = 1.0f;  // seconds of the patch's soak

  Ref<SpriteRenderer> sprite;               // the dark circle
  Ref<GameObject> suggest;                  // the hint
  Ref<SpriteRenderer> spriteEyeMaskBefore;  // the fresh patch on the eye
  Ref<SpriteRenderer> spriteEyeMaskAfter;   // the used patch
  Ref<Collider2D> _collider;                // its own trigger, off until the patch is due

  // Takes its trigger (switching it off) and listens to the patch pick.
  void Awake() override;
  // Hint and trigger on.
  void Active() override;
  // Trigger and hint off, then the soak (see the class comment).
  void TreatMent() override;
  float GetPosX() const override;
  // Takes the whole feature off the face at once.
  void ForceFinish() override;
  // Where the patch goes: the fresh patch's place.
  Transform& GetTransform() override;

 private:
  void TakePick(const DataPick& _pick);
  void Soaked();
};

}  // namespace rp
