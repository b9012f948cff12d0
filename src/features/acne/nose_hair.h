#pragma once
// NoseHair: one nose hair the small scissors trim. Its circle trigger stays off until the
// scissors arrive (ActiveTool with Scissors), when its hint shows too. Cutting, once:
// the trimmed bits fly off, the trigger goes off, the hair fades out over timeCut and the
// feature goes. ForceFinish takes it off at once, for a resumed level.
#include "features/acne/i_acne_features.h"
#include "core/tools/object_make_up.h"
#include "engine/ref.h"
#include "core/tools/i_get_trans.h"

namespace rp {

class CircleCollider2D;
class GameObject;
class ParticleEmitter;
class SpriteRenderer;

class NoseHair : public ObjectMakeUp, public INoseHair, public IGetTrans {
 public:
  Ref<SpriteRenderer> sprite;     // the hair picture
  Ref<ParticleEmitter> effect;    // the trimmed bits, hidden until the cut
  Ref<GameObject> suggest;        // the hint shown while the scissors are out
  Ref<GameObject> posCut;         // where the scissors go; none: the hair's own place
  float timeCut = 2;              // seconds of the fade

  Ref<CircleCollider2D> _collider;  // its own trigger, off until the scissors arrive

  // Takes its trigger (switching it off) and listens to ActiveTool.
  void Awake() override;
  // The cut (only the first call counts): bits fly, the trigger goes off, the hair fades
  // out over timeCut, then the bits stop and the feature goes.
  void Cutting();
  // Takes the hair off the face at once.
  void ForceFinish() override;
  // The cutting point.
  Transform& GetTransform() override;

 private:
  void EndCut();

  bool cut_ = false;
};

}  // namespace rp
