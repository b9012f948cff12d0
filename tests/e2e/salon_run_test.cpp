// The built-in player spends its coins in the salon after a makeover, then looks at the
// album: the levels it buys are stored, the salon's percentage follows them, the coins left
// are exactly what was paid out less what was spent, and the album holds the photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/register_game.h"
#include "autoplay/auto_player.h"
#include "autoplay/error_counter.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/user_data.h"
#include "decor/decor_manager.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/render/screenshots.h"
#include "engine/template.h"
#include "support/screen_world.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr long kFrameCap = 60L * 900;
constexpr int kStartCoins = 100;  // SO_DATA/DataMoney

// Coins in (payouts) and out (purchases) as the publisher's records tell them.
struct CoinBook : test::Recorder {
  int in = 0, out = 0;
  void SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                       const std::string& itemId, int64_t amount, int level) override {
    Recorder::SendResourceLog(flow, itemType, currency, itemId, amount, level);
    (flow == ResourceFlow::Source ? in : out) += int(amount);
  }
};

TEST(SalonRun, ThePlayerBuysWhatItCanTheCoinsAddUpAndTheAlbumHoldsThePhoto) {
  test::TempDir dir("salon_run");
  ErrorCounter errors;
  EngineConfig config;
  config.headless = true;
  config.createRenderer = true;
  config.dataDir = (dir.path() / "data").string();
  Engine engine(config);
  RegisterGame(engine);
  auto book = std::make_shared<CoinBook>();
  GameFlowHooks::Of(engine).SetPublisherLog(book);
  Screenshots::SetFolder(engine, (dir.path() / "shots").string());
  ASSERT_NE(Instantiate(engine, "Scenes/Main"), nullptr);
  AutoPlayer::Settings settings;
  settings.levels = 1;
  settings.shopSalon = true;
  settings.browseAlbum = true;
  AutoPlayer* player = AutoPlayer::Attach(engine, settings);
  for (long i = 0; i < kFrameCap && !engine.quitRequested(); ++i) engine.Tick(kFrame);

  ASSERT_TRUE(player->finished());
  EXPECT_FALSE(player->stalled());
  EXPECT_EQ(errors.count(), 0) << errors.first();
  EXPECT_GT(book->out, 0) << "the first makeover's coins buy something";
  EXPECT_EQ(UserData::MONEY(engine), kStartCoins + book->in - book->out);
  int bought = 0;
  DecorManager* salon = DecorManager::Existing();
  ASSERT_NE(salon, nullptr);
  for (const char* name : {"Chair", "Table", "Mirror", "Lamp", "Shelf"}) {
    const int level = engine.prefs().GetInt(std::string("LEVEL_") + name, -1);
    if (level >= 0) ++bought;
  }
  EXPECT_GT(bought, 0);
  EXPECT_GT(salon->GetPercentDecor(), 0);
  std::vector<std::string> shots;
  for (const std::string& file : Screenshots::Taken(engine)) shots.push_back(fs::path(file).stem().string().substr(4));
  EXPECT_NE(std::find(shots.begin(), shots.end(), "salon"), shots.end());
  EXPECT_NE(std::find(shots.begin(), shots.end(), "salon_after_purchase"), shots.end());
  // Then the album, with the look just photographed.
  EXPECT_NE(std::find(shots.begin(), shots.end(), "album"), shots.end());
  EXPECT_NE(std::find(shots.begin(), shots.end(), "album_photo"), shots.end());
  EXPECT_EQ(player->Result(0).albumPhotos, 1);
}

}  // namespace
}  // namespace rp
