/*
 * Passes the makeover's sound and vibration requests on to the two managers. Sound names are first
 * looked up as clips in the audio manager's sound table; a request that finds no manager, table or
 * clip does nothing.
 */
#include "audio/audio_feedback.h"

#include "audio/audio_manager.h"
#include "audio/vibration_manager.h"
#include "core/data/so_sound.h"
#include "engine/log.h"

namespace rp {

const std::string* AudioFeedback::Clip(const std::string& _name) {
  AudioManager* audio = AudioManager::Instance();
  const SO_Sound* table = audio ? audio->dataSound() : nullptr;
  if (!table) return nullptr;
  const std::string* clip = table->Clip(_name);
  // insert() reports true only the first time, so a name asked for repeatedly gives one log line.
  if (!clip && unknownReported_.insert(_name).second) Log().error("audio: the sound table has no sound \"{}\"", _name);
  return clip;
}

void AudioFeedback::PlaySoundEffect(const std::string& _name) {
  // A clip is found only through an existing AudioManager, so Instance() needs no second check
  // here.
  if (const std::string* clip = Clip(_name)) AudioManager::Instance()->PlaySoundEffect(*clip);
}

void AudioFeedback::VibrationLight() {
  if (VibrationManager* vibration = VibrationManager::Instance()) vibration->VibrationLight();
}

void AudioFeedback::PlayLoopSound(const std::string& _name) {
  if (const std::string* clip = Clip(_name)) AudioManager::Instance()->PlayLoopSound(*clip);
}

void AudioFeedback::StopLoopSound(const std::string& _name) {
  if (const std::string* clip = Clip(_name)) AudioManager::Instance()->StopLoopSound(*clip);
}

}  // namespace rp
