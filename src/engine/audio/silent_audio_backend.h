#pragma once
// The audio device of a game that has none (headless runs, a sound device that would not
// open): clips "load" without being decoded and voices play in silence. A loop plays until
// it is stopped; a one-shot is over at once, as if it took no time.
#include <set>

#include "engine/audio/audio_backend.h"

namespace rp {

class SilentAudioBackend : public AudioBackend {
 public:
  ClipId LoadClip(const std::string& file, std::string& error) override;
  VoiceId Start(ClipId clip, bool loop, float gain) override;
  void SetGain(VoiceId, float) override {}
  void Stop(VoiceId voice) override { loops_.erase(voice); }
  bool IsPlaying(VoiceId voice) const override { return loops_.count(voice) > 0; }

 private:
  ClipId lastClip_ = 0;
  VoiceId lastVoice_ = 0;
  std::set<VoiceId> loops_;  // looping voices not yet stopped
};

}  // namespace rp
