#pragma once
// Eye: the pupil of one eye. While a finger drags a tool the pupil looks towards it,
// offset from its rest place by at most maxX, maxY (full deflection once the tool is
// ratio times that far away), and it returns to rest when the work is done. It is also
// the target of a contact lens: its trigger stays off until its lens is due, and the
// lens landing changes its iris picture to the picked lens. The rest place is read one
// frame after creation, once the character has been placed.
#include <memory>

#include "core/data/so_option.h"
#include "core/tools/object_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "features/eyes/i_eye.h"
#include "core/tools/i_get_trans.h"

namespace rp {

class Collider2D;
class GameObject;
class Sprite;
class SpriteRenderer;

class Eye : public ObjectMakeUp, public IEye, public IGetTrans {
 public:
  float maxX = 0.1f;         // largest pupil offset from rest, world units
  float maxY = 0.06f;
  float ratio = 10;          // tool distance, in largest offsets, for full deflection
  Ref<GameObject> suggest;   // the hint shown while the lens is due
  bool isRight = false;      // which side of a pick it wears

  Ref<Collider2D> _collider;     // its own trigger, off until a lens is due
  float maxXCaculate = 0;        // maxX * ratio
  float maxYCaculate = 0;        // maxY * ratio
  Vec2 posRoot;                  // rest place (world x, y)
  Ref<SpriteRenderer> spriteEye;  // its own iris picture
  std::shared_ptr<Sprite> newLen;  // the lens of the current pick
  Ref<GameObject> transFollow;     // the tool being looked at, if any

  // Takes its picture and trigger (switching the trigger off), listens to its channels
  // and reads its rest place at the end of the frame.
  void Awake() override;
  // Looks towards the followed tool while a finger is down.
  void Update() override;

  float GetPosX() const override;
  void Active() override;
  void Apply() override;
  Transform& GetTransform() override;

  // The rest place has been read.
  bool hasRest() const { return restTaken_; }

 private:
  void TakeRest();
  void StopFollow();
  void OnPick(const DataPick& _pick, bool _final);

  bool restTaken_ = false;
};

}  // namespace rp
