/*
 * Gives out rising ids from 1, since 0 means failure, and remembers only the looping voices.
 */
#include "engine/audio/silent_audio_backend.h"

namespace rp {

ClipId SilentAudioBackend::LoadClip(const std::string&, std::string&) { return ++lastClip_; }

VoiceId SilentAudioBackend::Start(ClipId clip, bool loop, float) {
  if (clip == 0) return 0;
  const VoiceId voice = ++lastVoice_;
  if (loop) loops_.insert(voice);
  return voice;
}

}  // namespace rp
