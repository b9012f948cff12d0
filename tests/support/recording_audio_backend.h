#pragma once
// An audio device for tests: it plays nothing and keeps a record of every clip decoded,
// every voice started and its gain, and every stop. Loops play until stopped; one-shots
// play until EndOneShots, so a test can look at them while they sound.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace rp::test {

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Started {
    std::string file;  // the clip's file name without folder ("peel_off.ogg")
    bool loop = false;
    VoiceId voice = 0;
  };

  ClipId LoadClip(const std::string& file, std::string& error) override;
  VoiceId Start(ClipId clip, bool loop, float gain) override;
  void SetGain(VoiceId voice, float gain) override { gains[voice] = gain; }
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override { return playing.count(voice) > 0; }

  // Every one-shot still sounding is over.
  void EndOneShots();
  // The file names of the clips started, in order.
  std::vector<std::string> StartedFiles() const;
  // The started voices still sounding whose clip is `file`.
  int PlayingCount(const std::string& file) const;

  std::vector<std::string> clipFiles;  // clip id - 1 -> file name
  std::vector<Started> started;
  std::map<VoiceId, float> gains;      // the last gain each voice was given
  std::set<VoiceId> playing;
  std::vector<VoiceId> stopped;
  std::set<std::string> undecodable;   // file names LoadClip refuses
};

}  // namespace rp::test
