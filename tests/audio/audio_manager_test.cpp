/*
 * Checks the audio manager from its stored settings to the voices on the device. Volumes go from a
 * linear slider value to decibels on a mixer parameter and come out as a gain on each voice, while
 * the music calls choose a clip and a mixer snapshot. Begin() runs the first frame, in which the
 * manager reads the stored values, so a test that needs others must store them earlier or reuse a
 * data folder.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio/audio_world.h"
#include "audio/play_click_audio.h"
#include "core/sequencer/game_manager.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

using test::AudioWorld;
using Files = std::vector<std::string>;

TEST(AudioManager, SliderValuesBecomeDecibels) {
  struct Case {
    float volume;
    float db;
  };
  // The rule is 20 * log10(volume), held between -60 and 0 dB: 0.5 gives -6.02, 0.1 gives -20 and
  // 0.001 lands on the floor. Zero, negative values and NaN take the floor too, and 7 is cut to 0
  // dB.
  const Case cases[] = {{1, 0},       {0.5f, -6.0206f}, {0.1f, -20},  {0.001f, -60}, {0, -60},
                        {-3, -60},    {7, 0},           {std::numeric_limits<float>::quiet_NaN(), -60}};
  for (const Case& c : cases) EXPECT_NEAR(AudioManager::VolumeToDecibels(c.volume), c.db, 1e-3f) << c.volume;
}

TEST(AudioManager, FirstStartWritesFullVolumesAndLeavesVibrationOn) {
  AudioWorld w;
  w.Begin();
  // The fallback of -1 would show through if the key were missing, so a 1 here proves that the
  // start wrote it.
  EXPECT_FLOAT_EQ(w.prefs().GetFloat("MUSIC", -1), 1);
  EXPECT_FLOAT_EQ(w.prefs().GetFloat("SOUND", -1), 1);
  // An absent key means vibration is on, which is why the start writes nothing for it.
  EXPECT_FALSE(w.prefs().HasKey("VIBRATION"));
  EXPECT_FLOAT_EQ(w.Parameter("Music"), 0);
  EXPECT_FLOAT_EQ(w.Parameter("Sound"), 0);
  EXPECT_TRUE(w.audio->CheckOnVibration());
}

TEST(AudioManager, VolumesAreStoredFlushedAndRestoredAtTheNextStart) {
  test::TempDir dir("rp-audio-volumes");
  const std::string data = (dir / "data").string();
  {
    AudioWorld w(data);
    w.Begin();
    w.audio->SetMusicVolumn(0);
    w.audio->SetSoundVolumn(0.25f);
    EXPECT_FLOAT_EQ(w.Parameter("Music"), -60) << "a slider at 0 is -60 dB, not a mute";
    // 20 * log10(0.25) is about -12.04 dB.
    EXPECT_NEAR(w.Parameter("Sound"), -12.04f, 1e-2f);
    // Flushed at once: a store opened now (a game that was killed) reads the new values.
    Prefs stored(data);
    EXPECT_FLOAT_EQ(stored.GetFloat("MUSIC", -1), 0);
    EXPECT_FLOAT_EQ(stored.GetFloat("SOUND", -1), 0.25f);
  }
  // The first world is gone by now, so the values can only come from the data folder both worlds
  // use.
  AudioWorld next(data);
  next.Begin();
  EXPECT_FLOAT_EQ(next.audio->GetMusicVolumn(), 0);
  EXPECT_FLOAT_EQ(next.Parameter("Music"), -60);
  EXPECT_NEAR(next.Parameter("Sound"), -12.04f, 1e-2f);
}

TEST(AudioManager, VolumesReachWhatIsPlaying) {
  AudioWorld w;
  AudioManager& audio = w.Begin();
  audio.PlayMusicHome();
  audio.PlaySoundEffect("Sounds/peel.wav");
  audio.SetMusicVolumn(0.5f);
  audio.SetSoundVolumn(0.1f);
  // The gains are read after a tick, and one of zero length is enough: a volume change needs no
  // time to take effect.
  w.engine.Tick(0);
  ASSERT_EQ(w.device->started.size(), 2u);
  // Voices are listed in the order they were started, so 0 is the music and 1 the sound effect. At
  // the default full level the gain equals the slider value again.
  EXPECT_NEAR(w.device->gains[w.device->started[0].voice], 0.5f, 1e-4f);
  EXPECT_NEAR(w.device->gains[w.device->started[1].voice], 0.1f, 1e-4f);
}

TEST(AudioManager, EachScreenHasItsMusicAndTheSameMusicIsNeverRestarted) {
  AudioWorld w;
  AudioManager& audio = w.Begin();
  Prefs& prefs = w.prefs();
  struct Step {
    const char* what;
    void (AudioManager::*call)();
    int levelStory;
    Files started;  // clips started by the call
    const char* snapshot;
  };
  // Home and makeover music that is already playing starts nothing, but a story call starts its
  // clip every time, even for the same level. Levels 1 and 2 share story1.wav. A makeover level
  // past the end of the list falls back to level1.wav.
  const Step steps[] = {
      {"home", &AudioManager::PlayMusicHome, 1, {"home.wav"}, "Main"},
      {"home again", &AudioManager::PlayMusicHome, 1, {}, "Main"},
      {"story of level 2", &AudioManager::PlayMusicGamePlay, 2, {"story1.wav"}, "Gameplay"},
      {"makeover of level 2", &AudioManager::PlayMusicMain, 2, {"level2.wav"}, "Main"},
      {"makeover again", &AudioManager::PlayMusicMain, 2, {}, "Main"},
      {"home after the makeover", &AudioManager::PlayMusicHome, 2, {"home.wav"}, "Main"},
      {"story of level 1", &AudioManager::PlayMusicGamePlay, 1, {"story1.wav"}, "Gameplay"},
      {"the same story again", &AudioManager::PlayMusicGamePlay, 1, {"story1.wav"}, "Gameplay"},
      {"makeover of level 9, past the list", &AudioManager::PlayMusicMain, 9, {"level1.wav"}, "Main"},
  };
  // The device's list grows over all steps, so the part from `seen` on is what the current call
  // started.
  size_t seen = 0;
  for (const Step& s : steps) {
    prefs.SetInt("LEVELSTORY", s.levelStory);
    (audio.*s.call)();
    const Files all = w.device->StartedFiles();
    EXPECT_EQ(Files(all.begin() + long(seen), all.end()), s.started) << s.what;
    EXPECT_EQ(audio.audioMixer->currentSnapshot(), s.snapshot) << s.what;
    seen = all.size();
  }
  // The main player holds one music at a time; the story player keeps its own under it.
  EXPECT_EQ(w.device->PlayingCount("home.wav"), 0);
  EXPECT_EQ(w.device->PlayingCount("level2.wav"), 0);
  EXPECT_EQ(w.device->PlayingCount("level1.wav"), 1);
  EXPECT_EQ(w.device->PlayingCount("story1.wav"), 1);
  EXPECT_EQ(audio.audioMain->clip, "Sounds/level1.wav");
  EXPECT_TRUE(audio.isPlayingMainMusic);
  EXPECT_FALSE(audio.isPlayingMusicHome);
}

TEST(AudioManager, TheSnapshotBringsTheStoryMusicForwardOverOneSecond) {
  AudioWorld w;
  AudioManager& audio = w.Begin();
  audio.PlayMusicHome();
  audio.PlayMusicGamePlay();
  const VoiceId home = w.device->started[0].voice, story = w.device->started[1].voice;
  w.engine.Tick(0.5f);
  // Halfway through, both voices stand at -40 dB, a gain of 0.01 rather than 0.5: the fade is
  // linear in decibels, so the two pieces cross almost in silence.
  EXPECT_NEAR(w.device->gains[home], AudioMixer::DecibelsToGain(-40), 1e-6f);
  EXPECT_NEAR(w.device->gains[story], AudioMixer::DecibelsToGain(-40), 1e-6f);
  w.engine.Tick(0.5f);
  EXPECT_FLOAT_EQ(w.device->gains[home], 0);
  EXPECT_FLOAT_EQ(w.device->gains[story], 1);
}

TEST(AudioManager, BonusMusicFollowsTheBonusIndexAndPastTheListPlaysTheFirstPiece) {
  AudioWorld w;
  AudioManager& audio = w.Begin();
  // The bonus index counts from 0, so 1 is the second piece, pk2.wav, and 2 is already past the
  // list.
  GameManager::Instance()->SetLEVEL_BONUS(1);
  audio.PlayMusicBonusLevel();
  audio.PlayMusicBonusLevel();
  EXPECT_EQ(w.device->StartedFiles(), (Files{"pk2.wav", "pk2.wav"})) << "bonus music restarts on every call";
  EXPECT_EQ(audio.audioMixer->currentSnapshot(), "Gameplay");

  test::LogCapture log;
  GameManager::Instance()->SetLEVEL_BONUS(2);
  audio.PlayMusicBonusLevel();
  // Falling back to the first piece is normal play and must not be logged.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(w.device->StartedFiles(), (Files{"pk2.wav", "pk2.wav", "pk1.wav"}));
}

TEST(AudioManager, OneShotsOverlapAndEmptyClipsAreIgnored) {
  AudioWorld w;
  AudioManager& audio = w.Begin();
  audio.PlaySoundEffect("Sounds/peel.wav");
  audio.PlaySoundEffect("Sounds/peel.wav");
  audio.PlaySoundEffect("");
  EXPECT_EQ(w.device->PlayingCount("peel.wav"), 2);
  EXPECT_EQ(w.device->started.size(), 2u);
}

TEST(AudioManager, ButtonsWithAClickSoundPlayTheClickersOwnClip) {
  AudioWorld w;
  w.Begin();
  GameObject* go = w.engine.scene().CreateObject("Start");
  go->AddComponent<PlayClickAudio>();
  Button* button = go->GetComponent<Button>();
  ASSERT_NE(button, nullptr) << "a button is added when the object has none";
  // No frame runs between adding the component and this click, so the click sound must already be
  // connected to the button.
  button->onClick.Invoke();
  EXPECT_EQ(w.device->StartedFiles(), (Files{"click.wav"}));
}

TEST(AudioManager, PlaysOnTheSilentDeviceOfAHeadlessGame) {
  // With `record` false no recording device is made and w.device stays null, so this test has to
  // ask the players themselves what is playing.
  AudioWorld w("", false);
  AudioManager& audio = w.Begin();
  EXPECT_FALSE(w.engine.audio().hasDevice());
  audio.PlayMusicHome();
  EXPECT_TRUE(audio.audioMain->isPlaying());
  audio.PlayLoopSound("Sounds/spread.wav");
  EXPECT_TRUE(audio.IsLoopPlaying("Sounds/spread.wav"));
  audio.PlaySoundEffect("Sounds/peel.wav");
  w.engine.Tick(1.0f / 60);
}

}  // namespace
}  // namespace rp
