#pragma once
// IScreenFlow: the screen changes at the end of a makeover. The UI manager fills this in;
// the stand-in covers nothing and calls back on the next frame.
#include <functional>

namespace rp {

class IScreenFlow {
 public:
  virtual ~IScreenFlow() = default;
  // The fade transition: `onCovered` runs once while the screen is covered, never inside
  // this call.
  virtual void RunFade(std::function<void()> onCovered) = 0;
  // Show the photo panel that captures the finished look.
  virtual void ShowPhotoPanel() = 0;
  // Hide the coin counter.
  virtual void HideCoinPanel() = 0;
  // Hide the makeover screen (its panel and the step-done panel).
  virtual void HideMakeUpScreen() = 0;
};

}  // namespace rp
