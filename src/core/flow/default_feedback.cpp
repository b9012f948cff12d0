/*
 * Stands in for the sound and haptics outlet by writing one debug line per request. It keeps no
 * state, so stopping a loop is logged even when none was started.
 */
#include "core/flow/default_feedback.h"

#include "engine/log.h"

namespace rp {

void DefaultFeedback::PlaySoundEffect(const std::string& _name) {
  Log().debug("sound: \"{}\" asked for, no audio manager attached", _name);
}

void DefaultFeedback::VibrationLight() { Log().debug("vibration: light tap asked for, no vibration manager attached"); }

void DefaultFeedback::PlayLoopSound(const std::string& _name) {
  Log().debug("sound: loop \"{}\" started, no audio manager attached", _name);
}

void DefaultFeedback::StopLoopSound(const std::string& _name) {
  Log().debug("sound: loop \"{}\" stopped, no audio manager attached", _name);
}

}  // namespace rp
