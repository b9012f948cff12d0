#pragma once
// The screen stand-in used until the UI manager is attached: nothing covers the screen,
// so the fade's covered work runs on the next frame; the panel changes have no panels to
// act on and are only noted in the debug log.
#include "core/flow/i_screen_flow.h"

namespace rp {

class DefaultScreenFlow : public IScreenFlow {
 public:
  void RunFade(std::function<void()> onCovered) override;
  void ShowPhotoPanel() override;
  void HideCoinPanel() override;
  void HideMakeUpScreen() override;
};

}  // namespace rp
