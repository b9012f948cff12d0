/*
 * Replaces the plea with a timed start of the makeover.
 */
#include "core/flow/default_help_her_panel.h"

#include "common/delay_utils.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/log.h"

namespace rp {

void DefaultHelpHerPanel::ShowHepHer(Vec3 _position) {
  Log().info("help-her plea at ({}, {}): no panel attached, the makeover starts by itself", _position.x, _position.y);
  DelayUtils::DelaySeconds(kDelayShowPlea, [] {
    // The sequencer is looked up when the delay ends, so if there is none at that moment nothing
    // starts.
    if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->StartGame();
  });
}

}  // namespace rp
