#pragma once
// The feedback stand-in used until the audio and vibration managers are attached: nothing
// can sound or buzz, so each request is noted in the debug log.
#include "core/flow/i_feedback.h"

namespace rp {

class DefaultFeedback : public IFeedback {
 public:
  void PlaySoundEffect(const std::string& _name) override;
  void VibrationLight() override;
  void PlayLoopSound(const std::string& _name) override;
  void StopLoopSound(const std::string& _name) override;
};

}  // namespace rp
