#pragma once
// EyeMask: the eye-patch tool. The player first picks a patch (ChooseOption with EyeMask:
// the tool shows picture 0 of the pick's right side); then, for each dark circle in the
// order of the dark-circle coordinator, the patch flies in, is dragged onto its circle and
// settles there: "apply_mask", a light tap, and the circle soaks it up (EyeDark::TreatMent)
// while the tool goes back to its spawn point, turned half about y for the next eye (the
// patch is mirrored for the left eye). Peeling the used patch off (DoneBrush with EyeMask)
// brings the next patch, or, once every circle has had one, ends the action. Only the first
// pick starts it; a later one (a second tap while the list slides away) changes nothing.
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"
#include "engine/ref.h"

namespace rp {

class DataPick;
class SpriteRenderer;

class EyeMask : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kApproachWait = 0.35f;  // seconds from a pick or a peel to the fly-in
  static constexpr float kSettleTime = 0.25f;    // seconds onto the circle

  Ref<SpriteRenderer> sprite;  // the patch picture

  // Asks for the face framing and waits at the spawn point with the drag off, turned for
  // the eye whose patch comes next.
  void Initialize() override;
  // Counts a dark circle, once per patch.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles onto the circle; `callBack` starts its soak.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Switches the drag off and listens to the pick and to the peel.
  void AwakeTool() override;

 private:
  void OnPick(const DataPick& _pick);
  // The fly-in of the next patch.
  void Approach();
  void Arrive();
  void OnPeeled();

  bool picked_ = false;
  bool carrying_ = false;  // a patch is on its way to a circle
};

}  // namespace rp
