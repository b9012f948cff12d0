/*
 * Sends both strengths through Tap, which checks the setting on every call.
 */
#include "audio/vibration_manager.h"

#include <exception>

#include "audio/audio_manager.h"
#include "engine/log.h"
#include "platform/haptics/haptics.h"

namespace rp {

void VibrationManager::VibrationLight() { Tap(); }

void VibrationManager::VibrationMedium() { Tap(); }

void VibrationManager::Tap() {
  AudioManager* audio = AudioManager::Instance();
  // Without an AudioManager the setting cannot be asked for, so there is no tap.
  if (!audio || !audio->CheckOnVibration()) return;
  try {
    Haptics::Of(engine()).LightImpact();
  } catch (const std::exception& e) {
    Log().error("Failed to generate Android haptic : {}", e.what());
  }
}

}  // namespace rp
