#include "core/save/user_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/prefs.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

TEST(SaveUserData, NewPlayerHasTheStartingCoinsWithoutAnythingWritten) {
  EngineConfig cfg;
  cfg.resourcesDir = RP_TESTS_DIR "/fixtures/core";  // its money table starts players at 500
  Engine engine(cfg);
  EXPECT_EQ(UserData::MONEY(), 500);
  EXPECT_FALSE(engine.prefs().HasKey("MONEY"));
}

TEST(SaveUserData, WithoutAMoneyTableANewPlayerHasNoCoins) {
  EngineConfig cfg;
  cfg.resourcesDir = RP_TESTS_DIR "/fixtures/engine";
  Engine engine(cfg);
  EXPECT_EQ(UserData::MONEY(), 0);
  EXPECT_FALSE(engine.prefs().HasKey("MONEY"));
}

TEST(SaveUserData, SettingTheBalanceReachesTheDiskAtOnce) {
  std::string t = (fs::temp_directory_path() / "rp_user_data_XXXXXX").string();
  ASSERT_NE(mkdtemp(t.data()), nullptr);
  EngineConfig cfg;
  cfg.resourcesDir = RP_TESTS_DIR "/fixtures/core";
  cfg.dataDir = t;
  {
    Engine engine(cfg);
    UserData::SetMONEY(0);  // a spent-out balance is not the starting one
    EXPECT_EQ(UserData::MONEY(), 0);
    UserData::SetMONEY(1234);
    // Nothing else flushes: the coins are already on disk.
    Prefs reread(t);
    EXPECT_EQ(reread.GetInt("MONEY"), 1234);
  }
  fs::remove_all(t);
}

}  // namespace
}  // namespace rp
