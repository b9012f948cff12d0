// The salon on its real template with the fixture levels of tests/decor/fixtures: what a
// fresh install offers, buying (the price, the stored level, the percentage and what it
// pays), "MAX", the not-enough-coins popup and its video, levels restored at start-up,
// and the room's drag and pans within its limits.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/user_data.h"
#include "decor/decor_manager.h"
#include "decor/decor_panel.h"
#include "decor/install_decor.h"
#include "decor/item_decor.h"
#include "decor/move_bg_decor.h"
#include "decor/not_enough_popup.h"
#include "decor/object_decor.h"
#include "decor/so_data_decor.h"
#include "engine/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "services/ads/rewarded_video_hook.h"
#include "support/screen_world.h"
#include "ui/coins/payout.h"
#include "ui/screens/screen_hooks.h"

namespace rp {
namespace {

using test::ScreenWorld;

// The fixture's levels as (rate, price), in the tray's order.
const std::vector<std::vector<std::pair<int, int>>> kLevels = {
    {{10, 100}, {25, 300}, {40, 600}},  // Chair
    {{25, 200}, {50, 400}},             // Table
    {{5, 50}},                          // Mirror: a single level
    {{5, 80}, {10, 160}},               // Lamp
    {{10, 150}, {20, 300}},             // Shelf
};
constexpr int kChair = 0, kTable = 1, kMirror = 2, kLamp = 3, kShelf = 4;

// A video that answers at once, as the player's choice says.
struct Video : IRewardedVideo {
  bool grant = true;
  std::vector<std::string> placements;
  void ShowVideo(const std::string& placement, std::function<void(bool)> done) override {
    placements.push_back(placement);
    done(grant);
  }
};

class Salon : public ::testing::Test {
 protected:
  Salon() : world(std::filesystem::path(RP_TESTS_DIR) / "decor" / "fixtures" / "SO_DATA") {
    InstallDecor(world.engine);
  }

  // The salon as the game shows it behind home: built, switched on, bound a frame later.
  void Start(int money) {
    UserData::SetMONEY(world.engine, money);
    panelObject = world.Add("DecorPanel");
    panel = panelObject->GetComponent<DecorPanel>();
    world.Wait(0.1f);
  }
  // Opens the panel as the salon button does, and waits out the first sweep.
  void Open() {
    panel->ActiveDecorPanel();
    world.Wait(MoveBGDecor::kSweepDelay + 2 * MoveBGDecor::kSweepTime + 1.2f);
  }
  ItemDecor& Item(int i) { return *panel->ListItemsDecor[size_t(i)]; }
  std::string Label(const Ref<Text>& t) { return t ? t->text : "?"; }
  ObjectDecor& Object(const std::string& name) {
    return *ScreenWorld::Child(*panelObject, "Room/" + name).GetComponent<ObjectDecor>();
  }
  MoveBGDecor& Room() { return *panel->BGDecor; }
  int Percent() { return DecorManager::Existing()->GetPercentDecor(); }
  std::shared_ptr<Sprite> LevelSprite(TypeDecor type, int level) {
    return DecorManager::Existing()->GetDataTypeDecorByType(type)->dataOfTypeDecor[size_t(level)].spriteObject;
  }

  ScreenWorld world;
  GameObject* panelObject = nullptr;
  DecorPanel* panel = nullptr;
};

TEST_F(Salon, AFreshInstallOffersEveryFirstLevelAtZeroPercent) {
  Start(49);
  Open();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Item(i).level, 1);
    EXPECT_EQ(Label(Item(i).textLevel), "Level 1");
    EXPECT_EQ(Label(Item(i).textMoney), std::to_string(kLevels[size_t(i)][0].second));
    EXPECT_EQ(Label(Item(i).textRate), "0 %");
    EXPECT_TRUE(Item(i).blackFrame->activeSelf()) << "49 coins pay for nothing";
  }
  EXPECT_EQ(DecorManager::Existing()->GetLevelDecorByType(TypeDecor::Chair), -1);
  EXPECT_FALSE(world.engine.prefs().HasKey("LEVEL_Chair"));
  EXPECT_EQ(Percent(), 0);
  EXPECT_EQ(PayoutWithDecor(100, CurPercentDecor(world.engine)), 100);
  EXPECT_EQ(Object("Chair").curLevel, -1) << "the room keeps its own look";
  // The home screen's badge: exactly when the cheapest first level (the mirror's 50) is paid.
  const auto& badge = ScreenHooks::Of(world.engine).canUpgradeDecor;
  EXPECT_FALSE(badge());
  UserData::SetMONEY(world.engine, 50);
  EXPECT_TRUE(badge());
}

TEST_F(Salon, BuyingPaysThePriceStoresTheLevelAndRaisesEveryPayout) {
  Start(100);
  Open();
  world.Tap(Item(kChair));
  EXPECT_EQ(UserData::MONEY(world.engine), 0) << "a balance equal to the price buys";
  EXPECT_EQ(world.engine.prefs().GetInt("LEVEL_Chair", -9), 0);
  EXPECT_EQ(Percent(), 10);
  EXPECT_EQ(world.recorder->records.back(), "sink itemDecor money Chair_-1 100 0")
      << "the log names the level before the purchase";
  // The item now offers level 2 and counts the chair's rate up.
  EXPECT_EQ(Item(kChair).level, 2);
  EXPECT_EQ(Label(Item(kChair).textMoney), "300");
  // Taps during the pan change nothing.
  UserData::SetMONEY(world.engine, 1000);
  world.Tap(Item(kTable));
  EXPECT_EQ(UserData::MONEY(world.engine), 1000);
  EXPECT_FALSE(world.engine.prefs().HasKey("LEVEL_Table"));
  world.Wait(Room().timeMoveMax + 2 * Object("Chair").duration + 0.2f);
  EXPECT_EQ(Object("Chair").curLevel, 0);
  EXPECT_EQ(Object("Chair").image->sprite, LevelSprite(TypeDecor::Chair, 0));
  EXPECT_EQ(world.recorder->sounds.back(), "decor_appear") << "a purchase after the first second shows its effects";
  world.Wait(ItemDecor::kRateCountTime);
  EXPECT_EQ(Label(Item(kChair).textRate), "10 %");
  // Two objects at rates 10 and 25: 35 %, and a reward of 100 pays 135.
  world.Tap(Item(kTable));
  EXPECT_EQ(UserData::MONEY(world.engine), 800);
  EXPECT_EQ(Percent(), 35);
  EXPECT_EQ(PayoutWithDecor(100, CurPercentDecor(world.engine)), 135);
  world.Wait(2.5f);
  // The next level replaces the rate it stands for, it does not add to it.
  world.Tap(Item(kChair));
  EXPECT_EQ(Percent(), 50);
  EXPECT_EQ(world.engine.prefs().GetInt("LEVEL_Chair", -9), 1);
}

TEST_F(Salon, ASingleLevelObjectShowsMaxForGoodAfterItsOnePurchase) {
  Start(50);
  Open();
  world.Tap(Item(kMirror));
  world.Wait(2.5f);
  ItemDecor& mirror = Item(kMirror);
  EXPECT_TRUE(mirror.isMAX);
  EXPECT_EQ(Label(mirror.textMoney), "MAX");
  EXPECT_TRUE(mirror.blackFrame->activeSelf());
  EXPECT_FALSE(mirror._button->interactable);
  EXPECT_EQ(Label(mirror.textRate), "5 %");
  UserData::SetMONEY(world.engine, 5000);
  mirror.CheckCanBuyItem();
  EXPECT_TRUE(mirror.blackFrame->activeSelf()) << "a finished object stays dark whatever the balance";
  // With every other object finished too, the badge has nothing left to offer.
  for (const char* key : {"LEVEL_Chair", "LEVEL_Table", "LEVEL_Lamp", "LEVEL_Shelf"}) world.engine.prefs().SetInt(key, 5);
  EXPECT_FALSE(DecorManager::Existing()->CheckCanUpgradeDecor());
}

TEST_F(Salon, TooFewCoinsOpenThePopupWhoseVideoPaysOnRealTime) {
  Start(10);
  Open();
  world.Tap(Item(kChair));
  NotEnoughPopup& popup = *panel->notEnoughPopup;
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(UserData::MONEY(world.engine), 10);
  EXPECT_FALSE(world.engine.prefs().HasKey("LEVEL_Chair"));
  EXPECT_EQ(popup.textMoney->text, "X 300");
  EXPECT_FALSE(popup.btnWatchAds->gameObject().activeSelf()) << "no videos in this game: no offer";
  world.Wait(0.6f);  // taps reach the board once it has grown
  world.Tap(*popup.btnCancel);
  world.Wait(1.0f);
  EXPECT_FALSE(popup.gameObject().activeSelf());

  auto video = std::make_shared<Video>();
  RewardedVideoHook::Set(world.engine, video);
  world.Tap(Item(kChair));
  world.Wait(0.6f);  // grown: the game is paused from here
  ASSERT_TRUE(popup.btnWatchAds->gameObject().activeSelf());
  EXPECT_EQ(world.engine.time().timeScale, 0);
  world.Tap(*popup.btnWatchAds);
  EXPECT_EQ(video->placements, std::vector<std::string>{"MoneyDecor"});
  EXPECT_EQ(UserData::MONEY(world.engine), 310);
  world.Wait(NotEnoughPopup::kCloseAfterReward + 0.7f);
  EXPECT_FALSE(popup.gameObject().activeSelf()) << "the popup closes on real time while the game is paused";
  EXPECT_EQ(world.engine.time().timeScale, 1);
  EXPECT_EQ(world.recorder->events.back(), "ads_reward_claim ads_place=decor");
  EXPECT_EQ(world.recorder->records.back(), "source decor decor money 300 0");
  EXPECT_FALSE(Item(kChair).blackFrame->activeSelf()) << "closing looks again at what the balance pays";

  // A refused video changes nothing.
  video->grant = false;
  UserData::SetMONEY(world.engine, 0);
  world.Tap(Item(kChair));
  world.Wait(0.6f);
  world.Tap(*popup.btnWatchAds);
  EXPECT_EQ(UserData::MONEY(world.engine), 0);
  EXPECT_TRUE(popup.gameObject().activeSelf());
}

TEST_F(Salon, BoughtLevelsComeBackAtStartWithoutEffects) {
  world.engine.prefs().SetInt("LEVEL_Chair", 1);
  world.engine.prefs().SetInt("LEVEL_Mirror", 0);
  world.engine.prefs().SetInt("LEVEL_Lamp", -7);  // not a level: read as nothing bought
  Start(0);
  world.Wait(0.5f);
  EXPECT_EQ(Percent(), 25 + 5);
  EXPECT_EQ(Object("Chair").curLevel, 1);
  EXPECT_EQ(Object("Chair").image->sprite, LevelSprite(TypeDecor::Chair, 1));
  EXPECT_EQ(Object("Chair").gameObject().transform().localScale().x, 1);
  EXPECT_EQ(Object("Lamp").curLevel, -1);
  EXPECT_TRUE(world.recorder->sounds.empty()) << "restored levels appear silently";
  world.Wait(1.0f);
  EXPECT_EQ(Item(kChair).level, 3);
  EXPECT_EQ(Label(Item(kChair).textRate), "25 %");
  EXPECT_TRUE(Item(kMirror).isMAX);
  EXPECT_EQ(Item(kLamp).level, 1);
  EXPECT_EQ(world.engine.prefs().GetInt("LEVEL_Lamp", 0), -7) << "nothing stored is rewritten";
}

TEST_F(Salon, TheRoomMovesOnlyWithinItsLimits) {
  Start(10000);
  Open();
  MoveBGDecor& room = Room();
  EXPECT_FLOAT_EQ(room.limitRight, -540);
  EXPECT_FLOAT_EQ(room.limitLeft, 540 - 2160);
  EXPECT_FLOAT_EQ(room.transform().localPosition().x, room.limitRight) << "the sweep ends where it began";
  ASSERT_TRUE(room.enabled()) << "the sweep ends with dragging on";
  // A drag to the left moves the room by the finger's way (half a screen: 540 canvas units).
  world.Drag({400, 700}, {130, 700});
  EXPECT_NEAR(room.transform().localPosition().x, room.limitRight - 540, 1);
  // Far past the end it stops at the limit.
  world.Drag({500, 700}, {20, 700});
  world.Drag({500, 700}, {20, 700});
  EXPECT_FLOAT_EQ(room.transform().localPosition().x, room.limitLeft);
  // A drag that starts on the tray leaves the room where it is.
  const float before = room.transform().localPosition().x;
  const Vec2 tray = world.ScreenCenter(ScreenWorld::Child(*panelObject, "Controls/Tray"));
  world.Drag({tray.x - 200, tray.y + 60}, {tray.x + 200, tray.y + 60});
  EXPECT_FLOAT_EQ(room.transform().localPosition().x, before);
  // Buying pans towards the object, never past the room's ends.
  world.Tap(Item(kShelf));  // near the room's left end
  world.Wait(room.timeMoveMax + 0.1f);
  EXPECT_FLOAT_EQ(room.transform().localPosition().x, room.limitRight);
  world.Wait(2.0f);
  world.Tap(Item(kLamp));  // near its right end
  world.Wait(room.timeMoveMax + 0.1f);
  EXPECT_FLOAT_EQ(room.transform().localPosition().x, room.limitLeft);
  world.Wait(2.0f);
  world.Tap(Item(kChair));  // in the middle: centred
  world.Wait(room.timeMoveMax + 0.1f);
  const Vec2 chair = DecorManager::Existing()->GetPosDecorByType(TypeDecor::Chair);
  EXPECT_NEAR(room.transform().localPosition().x, room.posStart.x - chair.x, 0.5f);
}

}  // namespace
}  // namespace rp
