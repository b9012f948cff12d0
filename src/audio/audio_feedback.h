#pragma once
// AudioFeedback: the makeover's sound-and-haptics outlet backed by the audio and vibration
// managers. Sounds are named as sound-table fields; a name that is no field is logged once.
#include <set>
#include <string>

#include "core/flow/i_feedback.h"

namespace rp {

class AudioFeedback : public IFeedback {
 public:
  void PlaySoundEffect(const std::string& _name) override;
  void VibrationLight() override;
  void PlayLoopSound(const std::string& _name) override;
  void StopLoopSound(const std::string& _name) override;

 private:
  // The clip of a sound-table field; null when there is no table or no such field.
  const std::string* Clip(const std::string& _name);

  std::set<std::string> unknownReported_;
};

}  // namespace rp
