// The secondary popups on their real templates: the settings (volumes, the vibration switch
// while the game is paused), the quit popup's fail counts and its way home, the
// notification's close on real time, the rating popup's threshold and its one "RATING",
// and the no-connection overlay holding the game while offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_manager.h"
#include "audio/install_audio.h"
#include "common/delay_utils.h"
#include "common/game_pause.h"
#include "core/events/rx_manager.h"
#include "engine/component_registry.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/connectivity/connectivity.h"
#include "support/log_capture.h"
#include "support/screen_world.h"
#include "support/temp_dir.h"
#include "ui/popups/no_internet_panel.h"
#include "ui/popups/noti_panel.h"
#include "ui/popups/quit_panel.h"
#include "ui/popups/rate_panel.h"
#include "ui/popups/setting_panel.h"
#include "ui/popups/star_rate.h"
#include "ui/popups/toogle_setting.h"

namespace rp {
namespace {

using test::ScreenWorld;

// Real seconds a popup takes to grow in (and to shrink away).
constexpr float kPop = 0.55f;

// Opens each secondary popup from its template, works its controls, and checks the stored
// preferences, the pause and the recorded events. A fixture builds a ScreenWorld, Popup adds a
// template closed, and Open switches it on and waits for it to grow in. An open popup stops game
// time, so what must happen under it has to run on real time. This connectivity lets a test go
// offline and back by changing one flag.
struct FixedConnectivity : IConnectivity {
  bool online = true;
  bool IsOnline() override { return online; }
};

// Base for the popup tests. Derived fixtures add screens, a data folder or the rating popup, and
// can pass a folder on to the world.
class SecondaryPopups : public ::testing::Test {
 protected:
  explicit SecondaryPopups(const std::string& dataDir = "")
      : world(std::filesystem::path(RP_TESTS_DIR) / "ui" / "fixtures" / "SO_DATA", dataDir) {
    // The audio components are registered before a test adds its first template, so they are known
    // when one is built.
    RegisterAudioGameComponents(world.engine.Service<ComponentRegistry>());
  }

  // A popup template under the UI root, closed, as the main scene holds it.
  template <class T>
  T& Popup(const std::string& name) {
    // The template must carry T on its root object, since the result of GetComponent is
    // dereferenced unchecked.
    GameObject* go = world.Add(name);
    go->SetActive(false);
    return *go->GetComponent<T>();
  }
  // Opens it and waits until it has grown in.
  void Open(Component& popup) {
    popup.gameObject().SetActive(true);
    // The pause takes hold once the popup has grown, so tests may rely on it after this wait.
    world.Wait(kPop);
  }

  ScreenWorld world;
};

TEST_F(SecondaryPopups, SettingsShowTheStoredValuesAndTheSwitchFlipsWhileTheGameIsPaused) {
  // Stored before the popup exists, so it has to read them when it opens. SOUND is left out on
  // purpose and shows as 1.
  world.engine.prefs().SetFloat("MUSIC", 0.25f);
  world.engine.prefs().SetInt("VIBRATION", 1);  // off
  auto& settings = Popup<SettingPanel>("SettingPanel");
  Open(settings);
  EXPECT_FLOAT_EQ(settings.sliderMusic->value(), 0.25f);
  EXPECT_FLOAT_EQ(settings.sliderSound->value(), 1.0f);
  EXPECT_FALSE(settings.toogleVibration->active);
  ASSERT_EQ(world.engine.time().timeScale, 0) << "the open settings hold the game";

  settings.sliderSound->SetValue(0.4f);
  EXPECT_FLOAT_EQ(world.engine.prefs().GetFloat("SOUND", 1), 0.4f);
  // VIBRATION works the other way round from the switch: 1 means off, and on is stored as no key
  // at all.
  ToogleSetting& vibration = *settings.toogleVibration;
  // The knob runs from -kKnobX when off to +kKnobX when on.
  auto knobX = [&vibration] { return RectTransform::Of(vibration.noteGreen->gameObject()).anchoredPosition().x; };
  const float knobFrom = knobX();
  EXPECT_FLOAT_EQ(knobFrom, -ToogleSetting::kKnobX);
  world.Tap(vibration);
  // Half a flip with game time at 0: an animation on game time would still be at its start.
  world.Wait(ToogleSetting::kFlipSeconds / 2);
  const float knobMid = knobX();
  EXPECT_GT(knobMid, knobFrom) << "the knob moves on real time";
  EXPECT_LT(knobMid, ToogleSetting::kKnobX);
  // One and a half flips in all, so the switch has surely settled.
  world.Wait(ToogleSetting::kFlipSeconds);
  EXPECT_TRUE(vibration.active);
  EXPECT_FLOAT_EQ(vibration.noteGreen->color.a, 1);
  EXPECT_FLOAT_EQ(vibration.noteGray->color.a, 0);
  EXPECT_FALSE(world.engine.prefs().HasKey("VIBRATION")) << "on again";

  world.Tap(*settings.buttonOK);
  world.Wait(kPop);
  EXPECT_FALSE(settings.gameObject().activeSelf());
  EXPECT_EQ(world.engine.time().timeScale, 1);
}

// The data folder comes first, so the world can keep its preferences there.
struct DataFolder {
  test::TempDir dir{"settings"};
};

// Base classes are constructed in the order listed, so the folder exists before the world is given
// its path, and the world is destroyed before the folder. Swapping them would pass on the path of
// a folder not yet constructed.
class StoredSettings : public DataFolder, public SecondaryPopups {
 protected:
  StoredSettings() : SecondaryPopups(dir.path().string()) {}
};

TEST_F(StoredSettings, SwitchingVibrationOffIsOnDiskAtOnce) {
  auto& settings = Popup<SettingPanel>("SettingPanel");
  Open(settings);
  world.Tap(*settings.toogleVibration);
  world.Wait(2 * ToogleSetting::kFlipSeconds);
  // A second Prefs reads the folder while the world is still running, so it sees only what has
  // already been written.
  EXPECT_EQ(Prefs(dir.path().string()).GetInt("VIBRATION", 0), 1) << "written without waiting for the quit";
}

class QuitFromMakeover : public SecondaryPopups {
 protected:
  QuitFromMakeover() {
    // Empty objects under the screens' names are enough, as the tests look only at which of them
    // are active.
    for (const char* name : {"HomePanel", "MakeUpPanel", "DoneStepPanel", "HelpHerPanel"})
      screens[name] = world.engine.scene().CreateObject(name, &world.root->transform());
    world.Add("TransitionPanel")->SetActive(false);
    // The starting state is a makeover in progress: home is off and the other screens are on.
    world.engine.scene().Find("HomePanel")->SetActive(false);
    RxManager::DestroyToolMakeUp().Subscribe(*world.root, [this](const bool&) { ++toolsCleared; });
  }
  // Opens the popup over the makeover and taps quit; the loading curtain runs its course.
  void QuitOnce(QuitPanel& quit) {
    Open(quit);
    world.Tap(*quit.buttonQuit);
    // Long enough for the curtain to cover, change the screens and clear, and for the popup to
    // close.
    world.Wait(4);
  }

  std::map<std::string, GameObject*> screens;
  int toolsCleared = 0;
};

TEST_F(QuitFromMakeover, EachQuitLogsTheStoredFailCountOfTheAnalyticsLevelAndGoesHome) {
  // The two levels differ, so the key of the fail count shows which one was used.
  world.engine.prefs().SetInt("LEVEL_GAME_QUINTARA", 5);
  world.engine.prefs().SetInt("LEVELSTORY", 2);
  auto& quit = Popup<QuitPanel>("QuitPanel");
  QuitOnce(quit);
  EXPECT_FALSE(quit.gameObject().activeSelf());
  EXPECT_TRUE(screens["HomePanel"]->activeSelf());
  EXPECT_FALSE(screens["MakeUpPanel"]->activeSelf());
  EXPECT_FALSE(screens["DoneStepPanel"]->activeSelf());
  EXPECT_FALSE(screens["HelpHerPanel"]->activeSelf());
  EXPECT_EQ(toolsCleared, 1);
  EXPECT_EQ(world.engine.time().timeScale, 1);

  // The first quit switched the makeover off; it is put back for the second.
  screens["MakeUpPanel"]->SetActive(true);
  QuitOnce(quit);
  const auto& events = world.recorder->events;
  EXPECT_EQ(std::count(events.begin(), events.end(), "level_fail level=5 count=1"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "level_fail level=5 count=2"), 1);
  // The stored number is one ahead of the last one logged: two quits log 1 and 2 and leave 3.
  EXPECT_EQ(world.engine.prefs().GetInt("COUNT_FAIL_LEVEL_X5", 0), 3);
  EXPECT_FALSE(world.engine.prefs().HasKey("COUNT_FAIL_LEVEL_X2")) << "counted by the analytics level, not the story";
  // One ad request for each quit.
  EXPECT_EQ(world.recorder->records, (std::vector<std::string>{"ad 1 quitMakeUp 2", "ad 1 quitMakeUp 2"}));
}

TEST_F(QuitFromMakeover, CancelAndExitOnlyClose) {
  auto& quit = Popup<QuitPanel>("QuitPanel");
  // Both buttons run through the same checks, and the popup is opened again for the second.
  for (Button* close : {quit.buttonCancel.get(), quit.buttonExit.get()}) {
    Open(quit);
    world.Tap(*close);
    world.Wait(kPop);
    EXPECT_FALSE(quit.gameObject().activeSelf());
  }
  EXPECT_TRUE(screens["MakeUpPanel"]->activeSelf());
  EXPECT_TRUE(world.recorder->events.empty());
  EXPECT_FALSE(world.engine.prefs().HasKey("COUNT_FAIL_LEVEL_X0"));
}

TEST_F(SecondaryPopups, ANotificationClosesOneRealSecondAfterItsLastOpening) {
  auto& noti = Popup<NotiPanel>("NotiPanel");
  GameObject* holder = world.engine.scene().CreateObject("Holder");
  // A hold of the test's own stops game time from the start, so a close counted in game time would
  // never come.
  GamePause::Of(world.engine).Hold(world.engine, holder);  // the game stands still throughout
  world.ui->ShowNoti("See you soon");
  world.Wait(0.6f);
  // The second opening, at 0.6 s, starts the one-second wait again.
  world.ui->ShowNoti("Saved to the album");
  EXPECT_EQ(noti.text->text, "Saved to the album");
  world.Wait(0.9f);
  EXPECT_TRUE(noti.gameObject().activeSelf()) << "1.5 s after the first, 0.9 s after the second";
  // This makes 1.1 s since the second opening, so the close has begun; kPop then lets the popup
  // shrink away.
  world.Wait(0.2f + kPop);
  EXPECT_FALSE(noti.gameObject().activeSelf());
}

class Rating : public SecondaryPopups {
 protected:
  // The reference is bound once, when the template is added; by then the base class has already
  // built the world.
  Rating() : rate(Popup<RatePanel>("RatePanel")) {}
  // Waits after each tap, so a popup that the tap closes is gone before the next check.
  void Tap(Button* button) {
    world.Tap(*button);
    world.Wait(kPop);
  }
  RatePanel& rate;
  test::LogCapture log;
};

TEST_F(Rating, RateOpensTheStoreFromFourStarsAndIsStoredOnce) {
  struct Case {
    int starTapped;  // -1: none (all five lit)
    bool store;
  };
  // Five stars untouched and four (index 3) open the store; three (index 2) do not. The last two
  // cases sit on either side of the threshold.
  for (const Case c : {Case{-1, true}, Case{3, true}, Case{2, false}}) {
    // Each round ends with RATING stored, which would keep the popup shut in the next. The log is
    // emptied too, so the links are counted per case.
    world.engine.prefs().DeleteKey("RATING");
    log.Clear();
    RatePanel::ShowPopupRating(world.engine);
    world.Wait(kPop);
    ASSERT_TRUE(rate.gameObject().activeSelf());
    ASSERT_EQ(rate.StarsRate.size(), 5u);
    EXPECT_EQ(rate.cntStarRate, 5) << "every opening starts at five";
    if (c.starTapped >= 0) Tap(rate.StarsRate[size_t(c.starTapped)]->_button.get());
    EXPECT_EQ(rate.cntStarRate, c.starTapped < 0 ? 5 : c.starTapped + 1);
    // A tap on index 3 or 2 leaves fewer than five stars, so the last one shows its gray image.
    EXPECT_EQ(rate.StarsRate[4]->grayStar->gameObject().activeSelf(), c.starTapped >= 0);
    Tap(rate.btnRate.get());
    EXPECT_FALSE(rate.gameObject().activeSelf());
    EXPECT_EQ(log.Count("open link market://details?id=com.rougeparlor.game"), c.store ? 1 : 0) << c.starTapped;
    // Stored after three stars as well, although the store was not opened.
    EXPECT_EQ(world.engine.prefs().GetInt("RATING", 0), 1);
    RatePanel::ShowPopupRating(world.engine);
    world.Wait(kPop);
    EXPECT_FALSE(rate.gameObject().activeSelf()) << "never again once rated";
  }
}

TEST_F(Rating, ExitLeavesItToComeAgain) {
  RatePanel::ShowPopupRating(world.engine);
  world.Wait(kPop);
  Tap(rate.btnExit.get());
  // Leaving by exit stores nothing, and that is what lets the popup open again.
  EXPECT_FALSE(world.engine.prefs().HasKey("RATING"));
  RatePanel::ShowPopupRating(world.engine);
  world.Wait(kPop);
  EXPECT_TRUE(rate.gameObject().activeSelf());
}

TEST_F(SecondaryPopups, OfflineTheOverlayHoldsEveryDelayUntilBackOnlineWithinOneCheck) {
  // The test keeps its own pointer so that it can change the flag after handing the object over.
  auto network = std::make_shared<FixedConnectivity>();
  Connectivity::Set(world.engine, network);
  auto& overlay = *world.Add("NoInternetPanel")->GetComponent<NoInternetPanel>();
  const float interval = overlay._timeToCheckNetwork;
  int fired = 0;
  // Outlasts the first check by a second: about one interval runs before the pause, which leaves
  // about 1 s to go once back online.
  DelayUtils::DelaySeconds(interval + 1, [&fired] { ++fired; });
  network->online = false;
  world.Wait(interval + 0.1f);
  EXPECT_TRUE(overlay.isShowing());
  EXPECT_FLOAT_EQ(overlay._group->alpha, 1);
  EXPECT_EQ(world.engine.time().timeScale, 0);
  world.Wait(3 * interval);
  EXPECT_EQ(fired, 0) << "game time stands still while offline";
  network->online = true;
  // One interval is enough for a check to fall in it, whenever the network came back.
  world.Wait(interval);
  EXPECT_FALSE(overlay.isShowing());
  EXPECT_FALSE(overlay._group->blocksRaycasts);
  // Covers the remaining second of game time with half a second to spare.
  world.Wait(1.5f);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace rp
