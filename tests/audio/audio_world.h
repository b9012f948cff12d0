#pragma once
// A small game with the audio side installed: the game manager holding a fixture sound
// table, the audio manager template with its four players, sound going to a recording
// device (or the silent one) and taps to a recording haptics service. Built before the
// first frame, so each test can set stored values first, then call Begin().
#include <memory>
#include <stdexcept>
#include <string>

#include "audio/audio_manager.h"
#include "audio/install_audio.h"
#include "core/sequencer/register_sequencer_components.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/template.h"
#include "platform/haptics/haptics.h"
#include "support/recording_audio_backend.h"

namespace rp::test {

class RecordingHaptics : public IHaptics {
 public:
  void LightImpact() override {
    ++taps;
    if (!failure.empty()) throw std::runtime_error(failure);
  }
  int taps = 0;
  std::string failure;  // when set, each tap fails with this message
};

struct AudioWorld {
  Engine engine;
  RecordingAudioBackend* device = nullptr;
  std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
  AudioManager* audio = nullptr;

  // `dataDir` "" keeps the preferences in memory; `record` false plays on the silent device.
  explicit AudioWorld(const std::string& dataDir = "", bool record = true) : engine(Config(dataDir)) {
    if (record) {
      auto backend = std::make_unique<RecordingAudioBackend>();
      device = backend.get();
      engine.audio().UseBackend(std::move(backend), true);
    }
    RegisterSequencerComponents(engine.Service<ComponentRegistry>());
    InstallAudio(engine);
    Haptics::Set(engine, haptics);
  }
  // Builds the scene and runs the first frame (the audio manager starts).
  AudioManager& Begin() {
    Instantiate(engine, "Scene");
    engine.Tick(0);
    audio = AudioManager::Instance();
    return *audio;
  }
  Prefs& prefs() { return engine.prefs(); }
  float Parameter(const char* name) const {
    float db = 1234;
    audio->audioMixer->GetFloat(name, db);
    return db;
  }

  static EngineConfig Config(const std::string& dataDir) {
    EngineConfig config;
    config.resourcesDir = std::string(RP_TESTS_DIR) + "/fixtures/audio";
    config.dataDir = dataDir;
    return config;
  }
};

}  // namespace rp::test
