#pragma once
// IHaptics: the device's haptics service as the game uses it: one light-impact tap (a
// short tick, about 50 ms at 40 % strength). A device without a vibrator does nothing; a
// service that fails may throw, and the caller logs it and plays on.
namespace rp {

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void LightImpact() = 0;
};

}  // namespace rp
