#pragma once
// VibrationManager: the game's light taps. Both calls give the same light-impact haptic of
// the device's haptics service, and only while vibration is on in the settings
// (AudioManager::CheckOnVibration). A failing service is logged (in the words of the phone's
// haptics service, which is where failures come from) and play goes on.
#include "common/singleton_dont_destroy.h"

namespace rp {

class VibrationManager : public SingletonDontDestroy<VibrationManager> {
 public:
  static constexpr const char* kTypeName = "VibrationManager";

  void VibrationLight();
  void VibrationMedium();

 private:
  void Tap();
};

}  // namespace rp
