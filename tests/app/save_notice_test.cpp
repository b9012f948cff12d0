// The home screen's notice that progress cannot be saved, in the game's real main scene.
#include "ui/screens/save_notice.h"

#include <gtest/gtest.h>

#include "app/register_game.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

// Whether the home screen shows the notice, for a game started on `dataDir`.
bool NoticeShown(const std::filesystem::path& dataDir) {
  EngineConfig config;
  config.dataDir = dataDir.string();
  Engine engine(config);
  RegisterGame(engine);
  EXPECT_NE(Instantiate(engine, "Scenes/Main"), nullptr);
  engine.Tick(1.0f / 60);
  SaveNotice* notice = engine.scene().FindObjectOfType<SaveNotice>(true);
  EXPECT_NE(notice, nullptr) << "the home screen has no notice";
  return notice && notice->gameObject().activeInHierarchy();
}

TEST(SaveNotice, ShowsOnTheHomeScreenOnlyWhenProgressCannotBeSaved) {
  test::TempDir dir("save_notice");
  test::LogCapture log;
  EXPECT_FALSE(NoticeShown(dir / "fresh"));
  std::filesystem::create_directories(dir / "blocked" / Prefs::kFileName);
  EXPECT_TRUE(NoticeShown(dir / "blocked"));
  EXPECT_EQ(log.Count("cannot be read (it is a folder)"), 1);
}

}  // namespace
}  // namespace rp
