/*
 * Passes the request to the AudioManager instance and does nothing without one.
 */
#include "audio/audio_music.h"

#include "audio/audio_manager.h"

namespace rp {

void AudioMusic::PlayMusicMain() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicMain();
}

}  // namespace rp
