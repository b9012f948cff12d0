/*
 * Follows a sound from an AudioSource through the engine's Audio and mixer to the device. Most
 * tests swap in a recording backend, so they can check which files started, which voices stopped
 * and at what gain, without any hardware. Ticks matter: they let go of ended voices and carry
 * fades on to the device. The last tests use the engine's own choice of device instead: none when
 * headless, SDL's dummy driver, and a driver that does not exist.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "support/log_capture.h"
#include "support/recording_audio_backend.h"

namespace rp {
namespace {

using test::RecordingAudioBackend;

// With headless false, the engine tries to open an SDL audio device.
EngineConfig SoundFixtures(bool headless = true) {
  EngineConfig config;
  config.headless = headless;
  config.resourcesDir = std::string(RP_TESTS_DIR) + "/fixtures/sound";
  return config;
}

// An engine whose sound goes to a recording device, and one source routed into a group.
struct SourceWorld {
  Engine engine{SoundFixtures()};
  RecordingAudioBackend* device = nullptr;
  AudioSource* source = nullptr;

  explicit SourceWorld(const std::string& group = "Main") {
    auto backend = std::make_unique<RecordingAudioBackend>();
    // The raw pointer is taken before the backend is moved into the engine, which owns it from
    // then on. It must not be used after the engine is gone.
    device = backend.get();
    engine.audio().UseBackend(std::move(backend), true);
    GameObject* go = engine.scene().CreateObject("Player");
    source = go->AddComponent<AudioSource>();
    source->clip = "Sounds/hum";
    source->loop = true;
    source->mixer = "Audio/TestMixer";
    source->outputAudioMixerGroup = group;
    engine.Tick(0);
  }
  // Throws if the device has no gain for the voice, so a wrong id fails the test instead of
  // reading as 0.
  float GainOf(VoiceId voice) const { return device->gains.at(voice); }
};

TEST(AudioSource, PlayRestartsItsClipWhileOneShotsOverlap) {
  SourceWorld w;
  w.source->Play();
  EXPECT_TRUE(w.source->isPlaying());
  w.source->Play();
  EXPECT_EQ(w.device->StartedFiles(), (std::vector<std::string>{"hum.wav", "hum.wav"}));
  // The recording device numbers its voices from 1, so this is the voice of the first Play.
  EXPECT_EQ(w.device->stopped, (std::vector<VoiceId>{1})) << "a second Play ends the first";
  EXPECT_TRUE(w.device->started[1].loop);

  w.source->PlayOneShot("Sounds/tick");
  // A clip may be named with or without its extension; both calls start tick.wav.
  w.source->PlayOneShot("Sounds/tick.wav");
  EXPECT_EQ(w.device->PlayingCount("tick.wav"), 2) << "one-shots overlap each other and the loop";
  EXPECT_FALSE(w.device->started[2].loop);
  EXPECT_EQ(w.device->clipFiles.size(), 3u) << "each clip path is decoded once";

  w.device->EndOneShots();
  // The device has ended the one-shots, but Audio is asked for its count only after a tick. The
  // loop is the one voice left.
  w.engine.Tick(0.1f);
  EXPECT_EQ(w.engine.audio().playingVoices(), 1u) << "ended voices are let go";
  EXPECT_TRUE(w.source->isPlaying());

  w.source->Stop();
  EXPECT_FALSE(w.source->isPlaying());
  EXPECT_EQ(w.engine.audio().playingVoices(), 0u);
}

TEST(AudioSource, ItsSoundEndsWithTheSourceAndNeverStartsWhileDisabled) {
  SourceWorld w;
  w.source->Play();
  w.source->PlayOneShot("Sounds/tick");
  w.source->gameObject().SetActive(false);
  // Switching the object off silences the loop and the one-shot at once, without a tick.
  EXPECT_TRUE(w.device->playing.empty());
  w.source->Play();
  w.source->PlayOneShot("Sounds/tick");
  // Still the two sounds from before: Play and PlayOneShot on a disabled source start nothing.
  EXPECT_EQ(w.device->started.size(), 2u);

  w.source->gameObject().SetActive(true);
  w.source->Play();
  w.engine.scene().Destroy(&w.source->gameObject());
  w.engine.Tick(0);
  EXPECT_TRUE(w.device->playing.empty());
}

TEST(AudioSource, PlaysOnAwakeWhenAsked) {
  SourceWorld w;
  GameObject* go = w.engine.scene().CreateObject("Ambience");
  // The object is off while the component is added and its fields are set, so the source first
  // wakes with its clip and playOnAwake in place.
  go->SetActive(false);
  auto* ambience = go->AddComponent<AudioSource>();
  ambience->clip = "Sounds/hum";
  ambience->playOnAwake = true;
  EXPECT_TRUE(w.device->started.empty());
  go->SetActive(true);
  EXPECT_TRUE(ambience->isPlaying());
}

TEST(AudioSource, GainFollowsItsVolumeAndTheMixerGroupAsItFades) {
  SourceWorld w("GamePlay");
  w.source->volume = 0.5f;
  w.source->Play();
  const VoiceId voice = w.device->started.back().voice;
  EXPECT_FLOAT_EQ(w.GainOf(voice), 0) << "the start snapshot keeps this group silent";

  // This is the same mixer the source plays through: the fade started on it below changes the gain
  // of the running voice.
  auto mixer = w.engine.audio().LoadMixer("Audio/TestMixer");
  ASSERT_NE(mixer, nullptr);
  mixer->TransitionTo("Gameplay", 1);
  w.engine.time().timeScale = 0;  // fades run on unscaled time: a paused game still fades
  w.engine.Tick(0.5f);
  // Halfway from -80 to 0 is -40 dB, a gain of 0.01; times the source's volume of 0.5 that makes
  // 0.005.
  EXPECT_NEAR(w.GainOf(voice), 0.5f * AudioMixer::DecibelsToGain(-40), 1e-6f);
  w.engine.Tick(0.5f);
  EXPECT_FLOAT_EQ(w.GainOf(voice), 0.5f);
  mixer->SetFloat("MusicVolume", -6.0206f);
  w.source->SetVolume(1);
  w.engine.Tick(0);
  // The parameter halves the gain while the source's volume doubles from 0.5 to 1, so the result
  // is 0.5 again. Had only one of the changes arrived, it would be 0.25 or 1.
  EXPECT_NEAR(w.GainOf(voice), 0.5f, 1e-4f);
}

TEST(AudioSource, MissingClipsAndGroupsAreLoggedOnceAndStaySilent) {
  SourceWorld w("Choir");
  // Capture starts after the source is set up, and the unknown group is still caught: it is
  // reported on Play, not when it is assigned.
  test::LogCapture log;
  w.source->clip = "Sounds/none";
  w.source->Play();
  w.source->Play();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "error: sound/Audio/TestMixer.json: no group named \"Choir\" for the sound of \"Player\"",
                             "error: sound/Sounds/none: no such sound"}));
  EXPECT_TRUE(w.device->started.empty());

  log.Clear();
  w.device->undecodable.insert("tick.wav");
  w.source->clip = "Sounds/hum";
  w.source->Play();
  w.source->PlayOneShot("Sounds/tick");
  w.source->PlayOneShot("Sounds/tick");
  // The group error does not come back although the log was cleared and the source plays again,
  // and the failed decode is reported for the first one-shot only.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"error: sound/Sounds/tick.wav: cannot decode the sound: not a sound file"}));
  EXPECT_EQ(w.device->StartedFiles(), (std::vector<std::string>{"hum.wav"})) << "an unknown group goes straight out";
  EXPECT_FLOAT_EQ(w.GainOf(w.device->started[0].voice), 1);
}

TEST(Audio, AHeadlessEngineHasNoDeviceAndPlaysInSilence) {
  Engine engine(SoundFixtures());
  Audio& audio = engine.audio();
  EXPECT_FALSE(audio.hasDevice());
  const Audio::Voice loop = audio.Play("Sounds/hum", true, 1, {});
  const Audio::Voice once = audio.Play("Sounds/tick", false, 1, {});
  // A voice of 0 would mean that nothing was started; even without a device a loop gets a real
  // one.
  EXPECT_NE(loop, 0u);
  EXPECT_TRUE(audio.IsPlaying(loop)) << "a loop plays until stopped";
  EXPECT_FALSE(audio.IsPlaying(once)) << "a one-shot is over at once";
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
}

TEST(Audio, PlaysThroughSdlMixerOnTheDummyDriver) {
  // The override priority beats an SDL_AUDIODRIVER set in the environment. The dummy driver needs
  // no sound card.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  {
    Engine engine(SoundFixtures(false));
    Audio& audio = engine.audio();
    ASSERT_TRUE(audio.hasDevice());
    EXPECT_NE(audio.LoadClip("Sounds/chime"), 0u) << "Ogg Vorbis decodes";
    const Audio::Voice loop = audio.Play("Sounds/hum", true, 0.5f, {});
    const Audio::Voice once = audio.Play("Sounds/tick", false, 1, {});
    EXPECT_TRUE(audio.IsPlaying(loop));
    // The 20 ms tick ends by itself; the loop goes on.
    for (int i = 0; i < 200 && audio.IsPlaying(once); ++i) SDL_Delay(10);
    // The wait gives up after 200 rounds of 10 ms, so a one-shot that never ends fails here after
    // about 2 seconds instead of hanging the run.
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));

    test::LogCapture log;
    // The first engine is still alive and holds the device. The log is captured before this line
    // because the refusal is logged while the second engine is built.
    Engine second(SoundFixtures(false));
    EXPECT_FALSE(second.audio().hasDevice()) << "one device per process";
    EXPECT_EQ(log.Count("the sound device is already in use by another engine"), 1);
  }
  // Hints are process-wide, so this one is reset for later tests, once the engine using it has
  // gone out of scope.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST(Audio, ADeviceThatWillNotOpenIsLoggedOnceAndTheGameGoesOnSilent) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
  test::LogCapture log;
  {
    Engine engine(SoundFixtures(false));
    EXPECT_FALSE(engine.audio().hasDevice());
    // Without a device a loop still counts as playing, just as in a headless engine, so game code
    // that asks sees no difference.
    EXPECT_TRUE(engine.audio().IsPlaying(engine.audio().Play("Sounds/hum", true, 1, {})));
    engine.Tick(1.0f / 60);
  }
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  const auto lines = log.lines();
  // One line covers the failed start, the Play and the tick together.
  ASSERT_EQ(lines.size(), 1u);
  // Only the start and the end of the line are checked; between them stands SDL's own reason.
  EXPECT_EQ(lines[0].rfind("warning: audio: cannot start SDL audio: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("; the game plays on without sound"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace rp
