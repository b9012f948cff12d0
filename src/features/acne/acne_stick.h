#pragma once
// AcneStick: the lancet end of the two-ended acne stick. Dragged onto a pimple it pokes it
// open: it steps back, pricks in, pulls out, and the pimple opens. After countAcne
// distinct pimples it turns over (its picture swings half a turn about its mount) and
// hands over to its loop end (AcneStickEnd), created where the stick stands and given the
// pimples this end poked, then it goes. While a poke or the turn plays the drag is off; a
// contact with a new pimple that still arrives during a poke is taken: the running poke
// is finished at once, so every pimple in the list really is poked.
#include <memory>
#include <vector>

#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween.h"

namespace rp {

class Acne;
class GameObject;
class SpriteRenderer;
class Template;

class AcneStick : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from Initialize to the fly-in
  static constexpr float kApproach = 0.25f;    // seconds to the approach point
  static constexpr float kTurnTime = 0.5f;     // seconds of the half turn

  std::vector<Ref<Acne>> ListIAncePusOut;  // pimples poked so far, in order of contact
  float timeInject = 0.25f;                // seconds of the prick and of the pull back
  int countAcne = 3;                       // pimples to poke before turning over
  Vec3 offset{0.25f, 0.25f, 0};            // approach point from the pimple
  Ref<SpriteRenderer> sprite;              // the stick's picture, found among the children
  // What the half turn rotates: the picture's mount, placed halfway between the lancet and
  // the loop so the loop lands where the lancet was. Without one the picture turns itself.
  Ref<GameObject> turn;
  std::shared_ptr<Template> acneStickEndPrefab;  // the loop end it hands over to

  // Asks the camera for the work framing, flies in after kCameraWait and, on arrival,
  // switches the drag on and announces itself on ActiveTool and ActiveEyeFollow.
  void Initialize() override;
  // Counts an untouched pimple not poked yet, while fewer than countAcne are.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // The poke at `target`; `callBack` opens the pimple at the prick.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Finds the picture and switches the drag off.
  void AwakeTool() override;

 private:
  void Arrive();
  void AfterPoke();
  // The half turn, then the loop end takes over.
  void TurnOver();
  void HandOver();

  bool arrived_ = false;
  SequenceHandle poke_;
};

}  // namespace rp
