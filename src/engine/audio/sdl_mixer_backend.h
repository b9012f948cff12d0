#pragma once
// Voices on SDL_mixer's channels: each clip is decoded whole into memory on first use (the
// game's clips are short), each voice takes a free channel. One device per process: SDL_mixer
// is global, so a second Open while one is alive fails and that engine plays in silence.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace rp {

class SdlMixerBackend : public AudioBackend {
 public:
  static constexpr int kVoices = 32;

  // Opens the sound device (the driver SDL picks, or SDL_AUDIODRIVER's); null with `error`
  // set when there is none.
  static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;
  ~SdlMixerBackend() override;

  ClipId LoadClip(const std::string& file, std::string& error) override;
  VoiceId Start(ClipId clip, bool loop, float gain) override;
  void SetGain(VoiceId voice, float gain) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;

 private:
  SdlMixerBackend() = default;
  // The channel a voice plays on, or -1 when it has ended or its channel went to another.
  int ChannelOf(VoiceId voice) const;

  std::vector<Mix_Chunk*> chunks_;           // clip id - 1 -> decoded clip
  std::vector<VoiceId> channelVoice_;        // channel -> the voice started there last
  std::unordered_map<VoiceId, int> voiceChannel_;
  VoiceId lastVoice_ = 0;
  bool busyReported_ = false;
};

}  // namespace rp
