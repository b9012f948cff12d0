/*
 * Keeps the table that links the voice numbers handed to callers with the voices of the current
 * backend. Play resolves and decodes the clip, starts it at its combined gain and records it;
 * Update then advances the mixers, drops finished voices and passes on changed gains. Volume and
 * mixer changes therefore reach the backend at the next Update, while Stop acts at once.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

namespace {
constexpr std::initializer_list<const char*> kSoundExtensions = {"", ".ogg", ".wav"};
}

// Output without a mixer has a gain of 1, so the voice's own volume decides alone.
float AudioOutput::Gain() const { return mixer ? mixer->GroupGain(group) : 1.0f; }

Audio::Audio(Engine& engine) : engine_(engine) {
  if (!engine.config().headless) {
    std::string error;
    if (auto device = SdlMixerBackend::Open(error)) {
      backend_ = std::move(device);
      hasDevice_ = true;
      return;
    }
    Log().warn("audio: {}; the game plays on without sound", error);
  }
  // Reached when headless and also when the device failed to open, so backend_ is set in either
  // case and the other methods need no null test.
  backend_ = std::make_unique<SilentAudioBackend>();
}

Audio::~Audio() {
  // The voices are stopped while backend_ still exists; members are destroyed only after this
  // body.
  for (const Playing& v : voices_) backend_->Stop(v.backendVoice);
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend, bool isDevice) {
  // Voice and clip numbers belong to the backend that issued them, so both tables are emptied
  // before the new one takes over.
  for (const Playing& v : voices_) backend_->Stop(v.backendVoice);
  voices_.clear();
  clips_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  hasDevice_ = backend ? isDevice : false;
}

std::shared_ptr<AudioMixer> Audio::LoadMixer(const std::string& path) {
  std::shared_ptr<AudioMixer> mixer = engine_.resources().Load<AudioMixer>(path);
  // Each mixer is listed once; a second entry would advance it twice a frame and make fades run at
  // double speed.
  if (mixer && std::find(mixers_.begin(), mixers_.end(), mixer) == mixers_.end()) mixers_.push_back(mixer);
  return mixer;
}

ClipId Audio::LoadClip(const std::string& path) {
  if (path.empty()) return 0;
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  Resources& res = engine_.resources();
  ClipId clip = 0;
  // The path is checked before Resolve looks for a file.
  if (!Resources::IsSafePath(path)) {
    res.ReportError(path, "audio: refused the sound path \"" + path + "\"");
  } else if (std::optional<std::string> file = res.Resolve(path, kSoundExtensions); !file) {
    res.ReportError(path, res.DisplayName(path, kSoundExtensions) + ": no such sound");
  } else {
    std::string error;
    clip = backend_->LoadClip(*file, error);
    if (!clip) res.ReportError(path, res.DisplayName(path, kSoundExtensions) + ": cannot decode the sound: " + error);
  }
  // Failures are stored as 0 too, so a bad path is neither looked up nor reported again on every
  // Play.
  clips_[path] = clip;
  return clip;
}

Audio::Voice Audio::Play(const std::string& clipPath, bool loop, float volume, AudioOutput output) {
  const ClipId clip = LoadClip(clipPath);
  if (!clip) return 0;
  volume = std::clamp(volume, 0.0f, 1.0f);
  const float gain = volume * output.Gain();
  const VoiceId backendVoice = backend_->Start(clip, loop, gain);
  if (!backendVoice) return 0;
  // A mixer reached only through its sources still fades.
  if (output.mixer && std::find(mixers_.begin(), mixers_.end(), output.mixer) == mixers_.end()) mixers_.push_back(output.mixer);
  // The number is raised before use, so the first voice is 1 and 0 stays free for "none". output
  // is moved last, after its gain and mixer have been read.
  voices_.push_back(Playing{++lastVoice_, backendVoice, volume, std::move(output), gain});
  return lastVoice_;
}

Audio::Playing* Audio::Find(Voice voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Playing& v) { return v.id == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

const Audio::Playing* Audio::Find(Voice voice) const { return const_cast<Audio*>(this)->Find(voice); }

void Audio::SetVolume(Voice voice, float volume) {
  // Only the stored volume changes here; Update compares the resulting gain and informs the
  // backend.
  if (Playing* v = Find(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::Stop(Voice voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Playing& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  backend_->Stop(it->backendVoice);
  voices_.erase(it);
}

bool Audio::IsPlaying(Voice voice) const {
  const Playing* v = Find(voice);
  return v && backend_->IsPlaying(v->backendVoice);
}

void Audio::Update(float unscaledDt) {
  // Mixers go first so that the gains computed below already include this frame's fade.
  for (const auto& mixer : mixers_) mixer->Advance(unscaledDt);
  // Finished voices leave before the gain loop; from then on their numbers find nothing, and Stop
  // or SetVolume on them does nothing.
  std::erase_if(voices_, [this](const Playing& v) { return !backend_->IsPlaying(v.backendVoice); });
  for (Playing& v : voices_) {
    const float gain = v.volume * v.output.Gain();
    // v.gain holds what the backend was last told, so a steady voice costs no backend call.
    if (gain == v.gain) continue;
    v.gain = gain;
    backend_->SetGain(v.backendVoice, gain);
  }
}

}  // namespace rp
