/*
 * Checks that StaticField::DataMoney reads its asset from the engine's resources directory, hands
 * out the same object afterwards, and tries again on later calls after a failure.
 */
#include "core/static_field.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/data/so_data_money.h"
#include "engine/engine.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

TEST(StaticField, LoadsTheMoneyAssetOnceAndHoldsIt) {
  EngineConfig cfg;
  // RP_TESTS_DIR has to be a string literal, as it is joined to the next one at compile time.
  cfg.resourcesDir = RP_TESTS_DIR "/fixtures/core";
  Engine engine(cfg);
  test::LogCapture log;
  auto money = StaticField::DataMoney();
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->moneyStartPlay, 500);
  EXPECT_EQ(money->moneyDoneStep, 20);
  EXPECT_EQ(money->moneyDonePlay, 100);
  EXPECT_EQ(money->moneyWatchAds, 300);
  EXPECT_EQ(money->moneyWinPK, 150);
  EXPECT_EQ(money->moneyLosePK, 50);
  EXPECT_EQ(StaticField::DataMoney(), money);
  EXPECT_TRUE(log.lines().empty());  // the unknown "currency" field is no error
}

TEST(StaticField, KeepsTryingWhileTheAssetIsMissing) {
  std::string dirTemplate = (fs::temp_directory_path() / "rp_static_field_XXXXXX").string();
  // mkdtemp replaces the X characters in place, so root can be taken from dirTemplate only after
  // this call.
  ASSERT_NE(mkdtemp(dirTemplate.data()), nullptr);
  const fs::path root = dirTemplate;
  EngineConfig cfg;
  cfg.resourcesDir = root.string();
  Engine engine(cfg);
  test::LogCapture log;
  EXPECT_EQ(StaticField::DataMoney(), nullptr);
  EXPECT_EQ(StaticField::DataMoney(), nullptr);
  // Two failed calls leave one line: the miss is reported once, although loading is tried again.
  EXPECT_EQ(log.lines(), std::vector<std::string>{"error: " + root.filename().string() + "/SO_DATA/DataMoney: no such file"});

  fs::create_directories(root / "SO_DATA");
  std::ofstream(root / "SO_DATA" / "DataMoney.json") << R"({"moneyStartPlay": 42})";
  auto money = StaticField::DataMoney();
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->moneyStartPlay, 42);
  // A field absent from the JSON reads as 0.
  EXPECT_EQ(money->moneyLosePK, 0);
  fs::remove_all(root);
}

}  // namespace
}  // namespace rp
