#pragma once
// What the game's sound needs of an audio device: decoded clips, and voices that play one
// clip once or in a loop at a gain the caller keeps up to date. SdlMixerBackend plays them
// through SDL_mixer; SilentAudioBackend plays them in silence (headless runs, no device).
// Tests swap in a recording backend through Audio::UseBackend.
#include <cstdint>
#include <string>

namespace rp {

using ClipId = uint32_t;   // 0 = none
using VoiceId = uint32_t;  // 0 = none

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Decodes the sound file at `file` (a full path); 0 with `error` set when it cannot.
  virtual ClipId LoadClip(const std::string& file, std::string& error) = 0;
  // Starts a clip at a linear gain in [0, 1]; 0 when it cannot be played (logged).
  virtual VoiceId Start(ClipId clip, bool loop, float gain) = 0;
  // Changes a playing voice's gain; nothing for a voice that has ended.
  virtual void SetGain(VoiceId voice, float gain) = 0;
  // Ends a voice at once; nothing for a voice that has ended.
  virtual void Stop(VoiceId voice) = 0;
  // True while the voice sounds: a loop until stopped, a one-shot until its clip is over.
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace rp
