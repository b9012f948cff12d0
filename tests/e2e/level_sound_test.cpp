// The built-in player through the first story level with the game's own sound table and
// mixer, its sound going to a recording device and its taps to a recording haptics
// service: every tool of the level is heard and felt, and the makeover music plays once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/register_game.h"
#include "autoplay/auto_player.h"
#include "autoplay/error_counter.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/template.h"
#include "platform/haptics/haptics.h"
#include "support/recording_audio_backend.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

struct CountingHaptics : IHaptics {
  void LightImpact() override { ++taps; }
  int taps = 0;
};

TEST(LevelSound, EveryToolOfLevelOneIsHeardAndFelt) {
  test::TempDir data("level-sound");
  ErrorCounter errors;
  EngineConfig config;
  config.dataDir = data.path().string();
  Engine engine(config);
  auto backend = std::make_unique<test::RecordingAudioBackend>();
  test::RecordingAudioBackend& device = *backend;
  engine.audio().UseBackend(std::move(backend), true);
  auto haptics = std::make_shared<CountingHaptics>();
  RegisterGame(engine);
  Haptics::Set(engine, haptics);
  ASSERT_NE(Instantiate(engine, "Scenes/Main"), nullptr);
  AutoPlayer* player = AutoPlayer::Attach(engine, {1, 7});
  for (long i = 0; i < 60L * 600 && !engine.quitRequested(); ++i) {
    engine.Tick(1.0f / 60);
    device.EndOneShots();
  }
  ASSERT_EQ(player->levelsCompleted(), 1);
  EXPECT_EQ(errors.count(), 0) << "first error: " << errors.first();

  const std::vector<std::string> started = device.StartedFiles();
  auto count = [&started](const char* file) { return std::count(started.begin(), started.end(), std::string(file)); };
  EXPECT_EQ(count("bgm_gameplay_1.ogg"), 1) << "the makeover music starts once and plays through every step";
  for (const char* file : {"poke_acne.ogg", "remove_acne.ogg", "spread_mask.ogg", "peel_off.ogg", "wearLen.ogg"})
    EXPECT_GT(count(file), 0) << file;
  EXPECT_EQ(count("completeStep.ogg"), 2) << "one for each step-done panel";
  EXPECT_EQ(device.PlayingCount("spread_mask.ogg"), 0) << "the brush's loop ends with its work";
  EXPECT_GT(haptics->taps, 0);
  EXPECT_FLOAT_EQ(engine.prefs().GetFloat("MUSIC", -1), 1);
  EXPECT_FLOAT_EQ(engine.prefs().GetFloat("SOUND", -1), 1);
}

}  // namespace
}  // namespace rp
