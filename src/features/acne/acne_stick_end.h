#pragma once
// AcneStickEnd: the loop end of the acne stick, created where the lancet end turned over.
// Dragged onto a poked pimple it squeezes it: the pus wells up, the loop presses down, the
// drop comes out, the loop lifts away. Only pimples the lancet has opened count (an
// untouched pimple is neither pressed nor hidden), each once; when every pimple the lancet
// poked has been squeezed it flies out, ending the action (DoneActionMakeUp), and the
// squeezed pimples are taken off the face at once. The lancet hands over the pimples it
// poked (TakePoked), so the count to squeeze is exactly the number opened.
#include <vector>

#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween.h"

namespace rp {

class Acne;

class AcneStickEnd : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kApproach = 0.25f;    // seconds to the press point
  static constexpr float kPressTime = 0.5f;    // seconds of the press
  static constexpr float kPressDepth = 0.05f;  // world units the loop presses down
  static constexpr float kLiftWait = 0.25f;    // seconds between the squeeze and the lift

  std::vector<Ref<Acne>> ListIAncePusOut;  // pimples the lancet poked, handed over
  std::vector<Ref<Acne>> ListAcnePusEnd;   // pimples squeezed so far, in order of contact
  float timePusEnd = 0.5f;                 // seconds of the lift after a squeeze
  int countAcne = 3;                       // pimples to squeeze; set by TakePoked
  Vec3 offset{0, 0.06f, 0};                // press point from the pimple
  Vec3 offsetEnd{0.5f, 0.45f, 0};          // where the loop lifts to, from the pimple

  // Switches the drag on and announces itself on ActiveTool and ActiveEyeFollow.
  void Initialize() override;
  // The pimples the lancet opened: the ones still open are those to squeeze. With none
  // left the action ends at once.
  void TakePoked(const std::vector<Ref<Acne>>& _poked);
  // Counts a poked pimple not squeezed yet, while fewer than countAcne are; the pus
  // starts welling up at once.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // The squeeze at `target`; `callBack` squeezes the pimple at the end of the press.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 private:
  void AfterSqueeze();
  // Flies out (DoneActionMakeUp on arrival) and takes the squeezed pimples off the face.
  void Finish();

  bool arrived_ = false;
  SequenceHandle squeeze_;
};

}  // namespace rp
