// The built-in player through two makeovers and the bonus challenge that follows the second,
// from an empty data folder: it plays the challenge with taps only and collects, the bonus
// counter moves on, it shops in the salon and looks at the album, the coins are exactly what
// was paid out less what was spent, and the album holds the two finished faces as two
// different PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/register_game.h"
#include "autoplay/auto_player.h"
#include "autoplay/error_counter.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/user_data.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/render/image_io.h"
#include "engine/render/screenshots.h"
#include "engine/template.h"
#include "support/screen_world.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kFrameCap = 60L * 1200;
constexpr int kStartCoins = 100;  // SO_DATA/DataMoney

struct CoinBook : test::Recorder {
  int in = 0, out = 0;
  void SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                       const std::string& itemId, int64_t amount, int level) override {
    Recorder::SendResourceLog(flow, itemType, currency, itemId, amount, level);
    (flow == ResourceFlow::Source ? in : out) += int(amount);
  }
};

TEST(BonusRun, TwoMakeoversThenTheBonusChallengeAndHome) {
  test::TempDir dir("bonus_run");
  const fs::path data = dir.path() / "data";
  ErrorCounter errors;
  EngineConfig config;
  config.headless = true;
  config.createRenderer = true;
  config.dataDir = data.string();
  Engine engine(config);
  RegisterGame(engine);
  auto book = std::make_shared<CoinBook>();
  GameFlowHooks::Of(engine).SetPublisherLog(book);
  GameFlowHooks::Of(engine).SetAnalytics(book);
  Screenshots::SetFolder(engine, (dir.path() / "shots").string());
  ASSERT_NE(Instantiate(engine, "Scenes/Main"), nullptr);
  // As the game's own --autoplay plays: the salon and the album after each makeover.
  AutoPlayer* player = AutoPlayer::Attach(engine, {2, 3, true, true});
  for (long i = 0; i < kFrameCap && !engine.quitRequested(); ++i) engine.Tick(kFrame);

  ASSERT_TRUE(player->finished());
  EXPECT_FALSE(player->stalled());
  EXPECT_EQ(errors.count(), 0) << errors.first();
  EXPECT_EQ(player->levelsCompleted(), 2);
  EXPECT_EQ(GameManager::Instance()->LEVEL_BONUS(), 1);
  const auto& events = book->events;
  EXPECT_NE(std::find(events.begin(), events.end(), "start_bonus_level_1"), events.end());
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const std::string& e) { return e.rfind("complete_bonus_level_1 ", 0) == 0; }),
            1);
  EXPECT_EQ(std::count_if(book->records.begin(), book->records.end(),
                          [](const std::string& r) { return r.rfind("source endPK", 0) == 0; }),
            1);
  EXPECT_GT(book->out, 0) << "the salon took some of the coins";
  EXPECT_EQ(UserData::MONEY(engine), kStartCoins + book->in - book->out);
  // The album: two photos, two files, two different faces.
  EXPECT_EQ(player->Result(0).albumPhotos, 2);
  std::string e0, e1;
  std::optional<Image> first = LoadPngFile((data / "sample0").string(), e0);
  std::optional<Image> second = LoadPngFile((data / "sample1").string(), e1);
  ASSERT_TRUE(first) << e0;
  ASSERT_TRUE(second) << e1;
  EXPECT_NE(first->rgba, second->rgba);
  std::vector<std::string> shots;
  for (const std::string& file : Screenshots::Taken(engine)) shots.push_back(fs::path(file).stem().string().substr(4));
  for (const char* stage : {"salon", "salon_after_purchase", "album", "album_photo", "bonus_card", "bonus_search", "bonus_theme", "bonus_turn_1", "bonus_turn_6", "bonus_score",
                            "bonus_result"})
    EXPECT_NE(std::find(shots.begin(), shots.end(), stage), shots.end()) << stage;
}

}  // namespace
}  // namespace rp
