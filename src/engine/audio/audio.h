#pragma once
// The engine's sound: the audio device, the clips decoded for it, the mixers sound is
// routed through, and the voices playing. A voice's gain is its own volume times its mixer
// group's gain, brought up to date every frame as mixers fade between snapshots.
//
// The device is SDL_mixer's, opened with the engine unless the engine is headless. A device
// that will not open (no sound card, an unknown SDL_AUDIODRIVER) is logged once and the game
// plays on in silence through SilentAudioBackend, which keeps every voice's bookkeeping.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace rp {

class AudioMixer;
class Engine;

// Where a voice's sound goes: a group of a mixer, or straight out at full gain.
struct AudioOutput {
  std::shared_ptr<AudioMixer> mixer;
  int group = -1;
  float Gain() const;
};

class Audio {
 public:
  using Voice = uint32_t;  // 0 = none

  // `engine` must outlive this object; its resources resolve clip and mixer paths.
  explicit Audio(Engine& engine);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio();

  // True when sound reaches a device; false when the game plays in silence.
  bool hasDevice() const { return hasDevice_; }
  // Replaces the device (tests install a recording backend): every voice ends and every
  // decoded clip is forgotten. `isDevice` is what hasDevice() says from now on.
  void UseBackend(std::unique_ptr<AudioBackend> backend, bool isDevice);

  // The mixer at a resource path, shared by everyone who asks; null (logged once) when it
  // does not load.
  std::shared_ptr<AudioMixer> LoadMixer(const std::string& path);
  // Decodes the clip at a resource path ("Sounds/peel_off", the extension may be left off:
  // ".ogg" and ".wav" are tried) once and keeps it; 0 (logged once) when it cannot, and 0
  // without a word for "" (no sound).
  ClipId LoadClip(const std::string& path);

  // Starts a clip once or in a loop at `volume` (0 to 1) into `output`; 0 when it cannot.
  Voice Play(const std::string& clipPath, bool loop, float volume, AudioOutput output);
  void SetVolume(Voice voice, float volume);
  void Stop(Voice voice);
  // True while the voice sounds (a loop until stopped, a one-shot until it is over).
  bool IsPlaying(Voice voice) const;
  // Voices still sounding.
  size_t playingVoices() const { return voices_.size(); }

  // Once a frame: mixers advance their fades by `unscaledDt`, voices that ended are let go
  // and the others take their new gains.
  void Update(float unscaledDt);

 private:
  struct Playing {
    Voice id = 0;
    VoiceId backendVoice = 0;
    float volume = 1;
    AudioOutput output;
    float gain = 0;  // last gain handed to the backend
  };
  Playing* Find(Voice voice);
  const Playing* Find(Voice voice) const;

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  bool hasDevice_ = false;
  std::map<std::string, ClipId> clips_;  // resource path -> clip (0: could not be loaded)
  std::vector<std::shared_ptr<AudioMixer>> mixers_;
  std::vector<Playing> voices_;
  Voice lastVoice_ = 0;
};

}  // namespace rp
