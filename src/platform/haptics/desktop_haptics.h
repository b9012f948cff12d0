#pragma once
// The desktop's haptics: a desktop has no vibrator, so each tap is written to the debug log
// with the waveform a phone would play.
#include "platform/haptics/i_haptics.h"

namespace rp {

class DesktopHaptics : public IHaptics {
 public:
  // A phone's tap: silent for 0 ms, then 50 ms at amplitude 100 of 255, no repeat.
  static constexpr int kTapMilliseconds = 50;
  static constexpr int kTapAmplitude = 100;

  DesktopHaptics();
  void LightImpact() override;
};

}  // namespace rp
