#pragma once
// IFeedback: the sound effects and haptics the makeover asks for (a peeled mask, an applied
// patch). The audio and vibration managers fill this in; until then the stand-in only notes
// the requests in the debug log.
#include <string>

namespace rp {

class IFeedback {
 public:
  virtual ~IFeedback() = default;
  // Plays one sound of the sound table, named as its field ("peel_off", "apply_mask").
  virtual void PlaySoundEffect(const std::string& _name) = 0;
  // One light haptic tap (when the player allows vibration).
  virtual void VibrationLight() = 0;
  // Starts a tool's own looping sound, named as its sound-table field ("spread_mask"); one
  // already looping keeps on. Outlets with no looping player let it pass.
  virtual void PlayLoopSound(const std::string& /*_name*/) {}
  // Stops that looping sound; nothing when it is not looping.
  virtual void StopLoopSound(const std::string& /*_name*/) {}
};

}  // namespace rp
