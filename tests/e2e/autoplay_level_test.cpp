// The built-in player through the first story level: in this process on a headless
// engine (with and without drawing), and as the real game executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/register_game.h"
#include "engine/render/screenshots.h"
#include "autoplay/auto_player.h"
#include "autoplay/error_counter.h"
#include "core/save/save_progress_make_up.h"
#include "core/save/user_data.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/prefs.h"
#include "engine/render/image_io.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/acne/acne.h"
#include "features/acne/acne_stick.h"
#include "support/game_process.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
// Ten minutes of game time: far more than a level takes, and past the watchdog's minute.
constexpr long kFrameCap = 60L * 600;
// The coins of a new player (SO_DATA/DataMoney).
constexpr int kStartCoins = 100;

using test::GameProcess;
using test::RunGame;
using test::TempDir;

// One run of the game in this process: the engine, the main scene and the built-in player.
struct InProcessRun {
  explicit InProcessRun(const fs::path& dataDir, bool draw = false, const fs::path& shots = {},
                        AutoPlayer::Settings settings = {1, 7}) {
    EngineConfig config;
    config.headless = true;
    config.createRenderer = draw;
    config.dataDir = dataDir.string();
    engine = std::make_unique<Engine>(config);
    RegisterGame(*engine);
    Screenshots::SetFolder(*engine, shots.string());
    loaded = Instantiate(*engine, "Scenes/Main") != nullptr;
    player = AutoPlayer::Attach(*engine, settings);
  }
  // Ticks until the game quits (or the cap); `each` runs after every frame.
  void Play(const std::function<void()>& each = {}) {
    for (long i = 0; i < kFrameCap && !engine->quitRequested(); ++i) {
      engine->Tick(kFrame);
      if (each) each();
    }
    engine->prefs().Save();
  }

  ErrorCounter errors;  // made first, so the start-up's errors count
  std::unique_ptr<Engine> engine;
  AutoPlayer* player = nullptr;
  bool loaded = false;
};

TEST(AutoplayLevel, PlaysLevelOneToTheEndAndSavesIt) {
  TempDir data("logic");
  InProcessRun run(data.path());
  ASSERT_TRUE(run.loaded);
  run.Play();

  EXPECT_TRUE(run.engine->quitRequested()) << "the player never quit the game";
  EXPECT_TRUE(run.player->finished());
  EXPECT_FALSE(run.player->stalled());
  EXPECT_EQ(run.player->levelsCompleted(), 1);
  EXPECT_EQ(run.errors.count(), 0) << "first error: " << run.errors.first();

  const DataIdSaveMakeUp* record = SaveProgressMakeUp::Instance()->GetDataSaveMakeUpByLevel(1);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->progress, 100);
  EXPECT_EQ(record->cntDoneStep, 3);
  EXPECT_TRUE(record->replay);
  // Two step-done panels were collected (the last step ends the makeover instead).
  EXPECT_GT(UserData::MONEY(*run.engine), kStartCoins);
  EXPECT_EQ(run.engine->prefs().GetInt("CURRENT_LEVEL_STORY", 1), 2);
  EXPECT_EQ(run.engine->prefs().GetInt("CNT_DONE_PLAY_STORY", 0), 1);
  const AutoplayResult result = run.player->Result(run.errors.count());
  EXPECT_TRUE(result.ok());
  EXPECT_GT(result.frames, 0);
}

TEST(AutoplayLevel, SavedProgressOutlivesTheRun) {
  TempDir data("saved");
  {
    InProcessRun run(data.path());
    ASSERT_TRUE(run.loaded);
    run.Play();
    ASSERT_EQ(run.player->levelsCompleted(), 1);
  }
  // A later launch on the same folder reads what the quit wrote.
  EngineConfig config;
  config.dataDir = data.path().string();
  Engine engine(config);
  EXPECT_EQ(engine.prefs().GetInt("CURRENT_LEVEL_STORY", 1), 2);
  EXPECT_GT(engine.prefs().GetInt("MONEY", 0), kStartCoins);
  const std::string saved = engine.prefs().GetString("DATA_SAVE_PROGRESS", "");
  EXPECT_NE(saved.find("{\"replay\":true,\"cntDoneStep\":3,\"progress\":100,"), std::string::npos) << saved;
}

TEST(AutoplayLevel, DrawsTheKeyMomentsWhenScreenshotsAreAsked) {
  TempDir data("shots");
  const fs::path shots = data.path() / "shots";
  InProcessRun run(data.path() / "data", true, shots);
  ASSERT_TRUE(run.loaded);
  ASSERT_NE(run.engine->renderer(), nullptr);
  run.Play();
  ASSERT_EQ(run.player->levelsCompleted(), 1);
  EXPECT_EQ(run.errors.count(), 0) << "first error: " << run.errors.first();

  std::vector<std::string> names;
  for (const std::string& file : Screenshots::Taken(*run.engine)) names.push_back(fs::path(file).filename().string());
  const std::vector<std::string> expected = {
      "001_loading.png",          "002_story_1_line_1.png", "003_story_1_line_2.png", "004_story_1_line_3.png",
      "005_makeover_level_1.png", "006_help_her_1.png",     "007_after_step_1.png",   "008_step_done_1.png",
      "009_during_nose_strip.png", "010_after_step_2.png",  "011_step_done_2.png",    "012_photo_screen.png",
      "013_end_screen.png",       "014_settings.png",       "015_settings_next_language.png"};
  EXPECT_EQ(names, expected);
  for (const std::string& file : Screenshots::Taken(*run.engine)) {
    std::string error;
    std::optional<Image> image = LoadPngFile(file, error);
    ASSERT_TRUE(image) << file << ": " << error;
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
  }
}

TEST(AutoplayLevel, WatchdogStopsARunThatGetsNowhere) {
  TempDir data("stall");
  test::LogCapture log;
  InProcessRun run(data.path());
  ASSERT_TRUE(run.loaded);
  // Once the stick is here the pimples stop answering it, so the stick can pop none.
  run.Play([&run] {
    if (!run.engine->scene().FindObjectOfType<AcneStick>()) return;
    for (Acne* pimple : run.engine->scene().FindObjectsOfType<Acne>())
      if (auto* c = pimple->gameObject().GetComponent<Collider2D>()) c->SetEnabled(false);
  });

  EXPECT_TRUE(run.engine->quitRequested());
  EXPECT_TRUE(run.player->stalled());
  EXPECT_EQ(run.player->levelsCompleted(), 0);
  EXPECT_EQ(log.Count("autoplay: stalled in level 1 step 1 action 1 (StickAcne)"), 1);
  EXPECT_FALSE(run.player->Result(run.errors.count()).ok());
}

TEST(AutoplayExecutable, PlaysHeadlessAndReportsOneJsonLine) {
  ASSERT_TRUE(fs::exists(test::GameExecutable())) << test::GameExecutable();
  TempDir dir("exe");
  const fs::path data = dir.path() / "data", shots = dir.path() / "shots";
  const std::string args = "--headless --autoplay --levels 1 --data-dir '" + data.string() + "' --screenshots '" +
                           shots.string() + "'";
  GameProcess run = RunGame(args, dir.path());
  ASSERT_EQ(run.stdoutLines.size(), 1u) << "stdout must hold the summary line alone";
  const nlohmann::json summary = nlohmann::json::parse(run.stdoutLines.front(), nullptr, false);
  ASSERT_TRUE(summary.is_object()) << run.stdoutLines.front();
  EXPECT_EQ(run.exitCode, 0) << run.stdoutLines.front();
  EXPECT_EQ(summary.value("levelsCompleted", -1), 1);
  EXPECT_EQ(summary.value("errors", -1), 0);
  EXPECT_EQ(summary.value("albumPhotos", -1), 1);
  // The album's photo of the finished face, a PNG of the whole screen.
  std::string pngError;
  std::optional<Image> photo = LoadPngFile((data / "sample0").string(), pngError);
  ASSERT_TRUE(photo) << pngError;
  EXPECT_EQ(photo->width, 540);
  // The coins earned went to the salon: the summary's coins are what is stored, after the
  // first purchase.
  {
    Prefs stored(data.string());
    EXPECT_EQ(summary.value("coins", -1), stored.GetInt("MONEY", -1));
    EXPECT_EQ(stored.GetInt("LEVEL_Chair", -1), 0);
  }
  EXPECT_GT(summary.value("frames", 0), 0);
  // The executable adds its first and last frames around the key moments; the first launch
  // asks for ad consent, and the end screen is met again after the video closed early.
  std::vector<std::string> taken;
  for (const auto& entry : fs::directory_iterator(shots)) taken.push_back(entry.path().filename().string());
  std::sort(taken.begin(), taken.end());
  const std::vector<std::string> expected = {
      "001_first_frame.png",    "002_consent.png",           "003_loading.png",          "004_story_1_line_1.png",
      "005_story_1_line_2.png", "006_story_1_line_3.png",    "007_makeover_level_1.png", "008_help_her_1.png",
      "009_after_step_1.png",   "010_step_done_1.png",       "011_during_nose_strip.png", "012_after_step_2.png",
      "013_step_done_2.png",    "014_photo_screen.png",      "015_end_screen.png",       "016_house_ad.png",
      "017_end_screen.png",     "018_salon.png",             "019_salon_after_purchase.png", "020_album.png",
      "021_album_photo.png",    "022_settings.png",          "023_settings_next_language.png", "024_last_frame.png"};
  EXPECT_EQ(taken, expected);

  // A second run plays every story level: the ones left (level 2, which it leaves once through
  // the quit popup and starts again, then levels 3 to 6), then, past the last one, the home
  // screen says "See you soon" over the story list and the player picks level 1 from it again.
  GameProcess again = RunGame("--headless --autoplay --data-dir '" + data.string() + "'", dir.path());
  EXPECT_EQ(again.exitCode, 0) << again.stderrText;
  ASSERT_EQ(again.stdoutLines.size(), 1u);
  const nlohmann::json second = nlohmann::json::parse(again.stdoutLines.front(), nullptr, false);
  EXPECT_EQ(second.value("levelsCompleted", -1), 6);
  EXPECT_EQ(second.value("errors", -1), 0);
  EXPECT_EQ(second.value("albumPhotos", -1), 7);
  EXPECT_NE(again.stderrText.find("start_level_2"), std::string::npos);
  EXPECT_NE(again.stderrText.find("start_level_3"), std::string::npos);
  EXPECT_NE(again.stderrText.find("start_level_4"), std::string::npos);
  EXPECT_NE(again.stderrText.find("start_level_5"), std::string::npos);
  EXPECT_NE(again.stderrText.find("start_level_6"), std::string::npos);
  EXPECT_NE(again.stderrText.find("start_level_1"), std::string::npos);
  EngineConfig config;
  config.dataDir = data.string();
  Engine stored(config);
  EXPECT_EQ(stored.prefs().GetInt("CURRENT_LEVEL_STORY", 1), 7);
  EXPECT_EQ(stored.prefs().GetInt("CNT_DONE_PLAY_STORY", 0), 7);
  // The first run completed one level, so the analytics level counter was 1 at the quit.
  EXPECT_EQ(stored.prefs().GetInt("COUNT_FAIL_LEVEL_X1", 0), 2) << "one quit at analytics level 1";
  EXPECT_NE(again.stderrText.find("analytics event \"level_fail\" level=001 timeplayed=001"), std::string::npos);
}

TEST(AutoplayLevel, TriesTheSettingsAndLeavesALevelOnceThroughTheQuitPopup) {
  TempDir data("popups");
  InProcessRun run(data.path(), false, {}, {2, 7});
  ASSERT_TRUE(run.loaded);
  Prefs& prefs = run.engine->prefs();
  float quietest = 1;
  bool vibrationOff = false, otherLanguage = false;
  run.Play([&] {
    quietest = std::min(quietest, prefs.GetFloat("MUSIC", 1));
    vibrationOff = vibrationOff || prefs.HasKey("VIBRATION");
    otherLanguage = otherLanguage || prefs.GetString("SAVE_LANGUAGE", "English") != "English";
  });
  EXPECT_EQ(run.player->levelsCompleted(), 2);
  EXPECT_EQ(run.errors.count(), 0) << "first error: " << run.errors.first();
  EXPECT_LT(quietest, 0.5f) << "the music slider was moved";
  EXPECT_TRUE(vibrationOff);
  EXPECT_TRUE(otherLanguage);
  // ... and the settings are as they were.
  EXPECT_NEAR(prefs.GetFloat("MUSIC", 0), 1, 0.02f);
  EXPECT_FALSE(prefs.HasKey("VIBRATION"));
  EXPECT_EQ(prefs.GetString("SAVE_LANGUAGE"), "English");
  // Level 2 was left once and finished after all, from where it was left.
  EXPECT_EQ(prefs.GetInt("COUNT_FAIL_LEVEL_X0", 0), 2);
  const DataIdSaveMakeUp* record = SaveProgressMakeUp::Instance()->GetDataSaveMakeUpByLevel(2);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->progress, 100);
}

}  // namespace
}  // namespace rp
