#pragma once
// The help-her stand-in used until the story's panel is attached: there is no plea to tap,
// so the makeover starts by itself when the plea would have appeared, half a second after
// it was asked for. The request is noted in the debug log.
#include "core/flow/i_help_her_panel.h"

namespace rp {

class DefaultHelpHerPanel : public IHelpHerPanel {
 public:
  // Game seconds between the request and the moment the plea would show.
  static constexpr float kDelayShowPlea = 0.5f;

  void ShowHepHer(Vec3 _position) override;
};

}  // namespace rp
