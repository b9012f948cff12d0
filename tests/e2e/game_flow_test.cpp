// The game's screens from start-up, on the real main scene: the first launch goes straight
// into the story of level 1, later launches open on the home screen, start plays the next
// level (its story first) or says
// "See you soon", and the home buttons report the first-time event only until the home
// screen has been left once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/register_game.h"
#include "core/flow/game_flow_hooks.h"
#include "core/flow/i_game_analytics.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "ui/options/make_up_panel.h"
#include "ui/screens/home_panel.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

constexpr float kFrame = 1.0f / 60;

struct EventLog : IGameAnalytics {
  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    std::string line = name;
    for (const auto& [k, v] : params) line += " " + k + "=" + v;
    events.push_back(line);
  }
  void LogCheckPointEvent(int) override {}
  void LogLevelAchieved(int, int) override {}
  void LogLevelStart(int level, int coins) override {
    events.push_back("level start " + std::to_string(level) + " coins=" + std::to_string(coins));
  }
  void LogLevelComplete(int, int) override {}
  void LogLevelFail(int, int) override {}
  std::vector<std::string> events;
};

// The game started on a data folder, with `prefs` written there first.
struct Game {
  explicit Game(const std::string& dataDir) {
    EngineConfig config;
    config.headless = true;
    config.dataDir = dataDir;
    engine = std::make_unique<Engine>(config);
    RegisterGame(*engine);
    GameFlowHooks::Of(*engine).SetAnalytics(analytics);
  }
  void Start() { ASSERT_NE(Instantiate(*engine, "Scenes/Main"), nullptr); }
  void Seconds(float s) {
    for (int i = 0; i < int(s / kFrame + 0.5f); ++i) engine->Tick(kFrame);
  }
  bool Shown(const char* panel) {
    GameObject* go = UIManager::Existing()->Panel(panel);
    return go && go->activeInHierarchy();
  }
  HomePanel& Home() { return *UIManager::Existing()->Panel("HomePanel")->GetComponent<HomePanel>(); }
  Prefs& prefs() { return engine->prefs(); }

  std::unique_ptr<Engine> engine;
  std::shared_ptr<EventLog> analytics = std::make_shared<EventLog>();
};

TEST(GameFlow, TheFirstLaunchGoesStraightIntoLevelOneAfterTheLoadingBar) {
  test::TempDir dir("first_launch");
  Game game(dir.path().string());
  game.Start();
  game.Seconds(1.0f);
  EXPECT_TRUE(game.Shown("LoadingPanel"));
  game.Seconds(1.5f);
  EXPECT_FALSE(game.Shown("LoadingPanel"));
  EXPECT_FALSE(game.Shown("HomePanel"));
  EXPECT_FALSE(game.Shown("CoinPanel"));
  EXPECT_TRUE(game.Shown("StoryPanel"));  // the story of level 1; it brings the character on
  EXPECT_FALSE(game.Shown("MakeUpPanel"));
  EXPECT_TRUE(MakeUpPanel::FIRST_PLAY_AT_MAKE_UP(*game.engine));
  EXPECT_EQ(game.analytics->events.front(), "start_level_1 replay=no");
  // Only the end of this first makeover makes the next launch a later one.
  EXPECT_FALSE(game.prefs().HasKey(GameManager::kKeyFirstPlay));
}

TEST(GameFlow, LaterLaunchesOpenOnTheHomeScreenWhereStartPlaysTheNextLevel) {
  test::TempDir dir("later_launch");
  Game game(dir.path().string());
  game.prefs().SetInt(GameManager::kKeyFirstPlay, 1);
  game.prefs().SetInt(HomePanel::kKeyNotFirstTimeHome, 1);
  game.Start();
  game.Seconds(2.5f);
  ASSERT_TRUE(game.Shown("HomePanel"));
  EXPECT_TRUE(game.Shown("CoinPanel"));
  EXPECT_FALSE(MakeUpPanel::FIRST_PLAY_AT_MAKE_UP(*game.engine));
  game.Home().OnClickStart();
  game.Seconds(1.1f);  // the fade has covered the screen
  EXPECT_FALSE(game.Shown("HomePanel"));
  EXPECT_TRUE(game.Shown("StoryPanel"));
  EXPECT_EQ(game.prefs().GetInt("LEVELSTORY", 0), 1);
  EXPECT_EQ(game.analytics->events, (std::vector<std::string>{"UI_Click button_click=start", "start_level_1 replay=no",
                                                              "level start 1 coins=100", "level_1_track step=0"}))
      << "the home screen was left before: no first-time event";
}

TEST(GameFlow, PastTheLastLevelStartSaysSeeYouSoonAndStaysHome) {
  test::TempDir dir("see_you_soon");
  Game game(dir.path().string());
  game.prefs().SetInt(GameManager::kKeyFirstPlay, 1);
  std::vector<std::string> notices;
  ScreenHooks::Of(*game.engine).showNoti = [&notices](const std::string& text) { notices.push_back(text); };
  int storyLists = 0;
  ScreenHooks::Of(*game.engine).openStoryList = [&storyLists] { ++storyLists; };
  game.Start();
  game.prefs().SetInt("CURRENT_LEVEL_STORY", GameManager::Instance()->NUMBER_CHARATER() + 1);
  game.Seconds(2.5f);
  game.Home().OnClickStart();
  game.Seconds(1.5f);
  EXPECT_EQ(notices, std::vector<std::string>{"See you soon"});
  EXPECT_EQ(storyLists, 1);
  EXPECT_TRUE(game.Shown("HomePanel"));
  EXPECT_TRUE(game.analytics->events.empty()) << game.analytics->events.front();
}

TEST(GameFlow, TheFirstTimeHomeEventIsReportedOnlyUntilHomeIsLeftOnce) {
  test::TempDir dir("first_home");
  Game game(dir.path().string());
  game.prefs().SetInt(GameManager::kKeyFirstPlay, 1);
  game.Start();
  game.Seconds(2.5f);
  ASSERT_FALSE(game.prefs().HasKey(HomePanel::kKeyNotFirstTimeHome));
  game.Home().OnClickStart();
  EXPECT_EQ(game.analytics->events.front(), "FT_Home_Click action_home=start");
  EXPECT_EQ(game.analytics->events.at(1), "UI_Click button_click=start");
  game.Seconds(1.1f);
  EXPECT_TRUE(game.prefs().HasKey(HomePanel::kKeyNotFirstTimeHome));
}

}  // namespace
}  // namespace rp
