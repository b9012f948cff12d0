/*
 * Models playback with plain containers: a clip id from LoadClip becomes a voice in Start, and
 * that voice counts as sounding until Stop or EndOneShots takes it out of the playing set. The
 * started list never shrinks, so ended voices can still be looked up.
 */
#include "support/recording_audio_backend.h"

#include <filesystem>

namespace rp::test {

ClipId RecordingAudioBackend::LoadClip(const std::string& file, std::string& error) {
  const std::string name = std::filesystem::path(file).filename().string();
  if (undecodable.count(name)) {
    error = "not a sound file";
    return 0;
  }
  clipFiles.push_back(name);
  // The size after the push makes the first id 1, leaving 0 for failure; Start subtracts the 1
  // again.
  return ClipId(clipFiles.size());
}

VoiceId RecordingAudioBackend::Start(ClipId clip, bool loop, float gain) {
  const VoiceId voice = VoiceId(started.size() + 1);
  started.push_back({clipFiles.at(clip - 1), loop, voice});
  gains[voice] = gain;
  playing.insert(voice);
  return voice;
}

void RecordingAudioBackend::Stop(VoiceId voice) {
  // erase returns 0 for a voice that is not playing, so a repeated stop is recorded once.
  if (playing.erase(voice)) stopped.push_back(voice);
}

void RecordingAudioBackend::EndOneShots() {
  for (const Started& s : started)
    if (!s.loop) playing.erase(s.voice);
}

std::vector<std::string> RecordingAudioBackend::StartedFiles() const {
  std::vector<std::string> files;
  for (const Started& s : started) files.push_back(s.file);
  return files;
}

int RecordingAudioBackend::PlayingCount(const std::string& file) const {
  int n = 0;
  for (const Started& s : started)
    if (s.file == file && playing.count(s.voice)) ++n;
  return n;
}

}  // namespace rp::test
