#pragma once
// Bandage: a bandage for a scar (kind Bandage) or for a cleaned scratch (kind
// BandageScratch, brought out by the forceps); its kind of bandage follows from its action
// kind when it is created. It flies in and announces itself (the wounds it is for show
// their hints). Dragged onto a scar or a scratch it sticks: "apply_mask" and a light tap,
// it settles on the wound, the wound heals under it (TreatMent), its peel-off page of the
// same kind is placed there (NewBandageMask) and the bandage tool goes. Peeling the page off
// ends the action.
#include "core/data/data_bandage.h"
#include "core/tools/i_spawn.h"
#include "core/tools/tool_make_up.h"

namespace rp {

class Bandage : public ToolMakeUp, public ISpawn {
 public:
  static constexpr float kSettleTime = 0.25f;  // seconds onto the wound

  TypeBandage _typeBandage = TypeBandage::scar;

  void Initialize() override;
  // Counts a scar or a scratch, once.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles on the wound; `callBack` heals it.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Takes its kind of bandage from its action kind, the drag off.
  void AwakeTool() override;

 private:
  void Arrive();

  bool arrived_ = false;
};

}  // namespace rp
