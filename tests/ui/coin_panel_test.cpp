// The coin counter and its bursts: coins are stored the moment they are won, the number
// shown catches up when the burst lands, and nothing a burst or a purchase does is undone.
#include "ui/coins/coin_panel.h"

#include <gtest/gtest.h>

#include "core/flow/feedback_hook.h"
#include "core/flow/i_feedback.h"
#include "core/save/user_data.h"
#include "ui/coins/claim_coin_effect.h"
#include "ui_scene.h"

namespace rp::test {
namespace {

struct SoundTimes : IFeedback {
  explicit SoundTimes(Engine& e) : engine(e) {}
  void PlaySoundEffect(const std::string& _name) override {
    if (_name == "collect_money") countUps.push_back(engine.time().time);
  }
  void VibrationLight() override { ++taps; }
  Engine& engine;
  std::vector<float> countUps;
  int taps = 0;
};

class Coins : public UiScene {
 protected:
  Coins() {
    FeedbackHook::Set(engine, sounds);
    panel = Open("CoinPanel")->GetComponent<CoinPanel>();
    from = engine.scene().CreateObject("Collect", &canvas->transform());
    UserData::SetMONEY(engine, 100);
    Wait(kDt);
  }
  std::shared_ptr<SoundTimes> sounds = std::make_shared<SoundTimes>(engine);
  CoinPanel* panel = nullptr;
  GameObject* from = nullptr;
};

TEST_F(Coins, OverlappingBurstsAreCreditedAtOnceAndTheCounterCatchesUp) {
  panel->GetCoin(from->transform(), 50);
  Wait(0.05f);
  panel->GetCoin(from->transform(), 50);
  EXPECT_EQ(UserData::MONEY(engine), 200);
  EXPECT_EQ(panel->shownMoney(), 100);
  Wait(0.9f);  // the first burst has landed and is counting up
  EXPECT_GT(panel->shownMoney(), 100);
  EXPECT_LT(panel->shownMoney(), 200);
  Wait(1.0f);
  EXPECT_EQ(panel->shownMoney(), 200);
  EXPECT_EQ(UserData::MONEY(engine), 200);
  EXPECT_EQ(sounds->countUps.size(), 2u);
  EXPECT_EQ(sounds->taps, 24) << "a light tap per coin that reaches the counter";
}

TEST_F(Coins, APurchaseDuringTheCountUpIsNotUndone) {
  panel->GetCoin(from->transform(), 50);
  Wait(0.9f);
  UserData::SetMONEY(engine, UserData::MONEY(engine) - 30);  // the salon takes its price
  Wait(1.0f);
  EXPECT_EQ(UserData::MONEY(engine), 120);
  EXPECT_EQ(panel->shownMoney(), 120);
}

TEST_F(Coins, QuittingBeforeABurstLandsLosesNothing) {
  panel->GetCoin(from->transform(), 50);
  EXPECT_EQ(UserData::MONEY(engine), 150) << "stored (and flushed) at once";
  // The screen changes before the burst lands: the counter shows the balance at once.
  engine.scene().Destroy(&engine.scene().FindObjectOfType<ClaimCoinEffect>()->gameObject());
  Wait(kDt);
  EXPECT_EQ(panel->shownMoney(), 150);
}

TEST_F(Coins, TheBurstPicksUpSpeedCoinByCoinThenCountsUp) {
  // 0.1 s, then 0.10 + 0.09 + ... + 0.01 s between the first eleven coins, a frame each
  // after the eleventh and the twelfth, and 0.1 s.
  const float start = engine.time().time;
  panel->GetCoin(from->transform(), 0);
  Wait(1.2f);
  ASSERT_EQ(sounds->countUps.size(), 1u);
  EXPECT_NEAR(sounds->countUps[0] - start, 0.75f + 2 * kDt, 2.5f * kDt);
  EXPECT_EQ(UserData::MONEY(engine), 100) << "a burst of nothing changes nothing";
  EXPECT_FLOAT_EQ(ClaimCoinEffect::DelayAfterCoin(0), 0.1f);
  EXPECT_NEAR(ClaimCoinEffect::DelayAfterCoin(9), 0.01f, 1e-6f);
  EXPECT_FLOAT_EQ(ClaimCoinEffect::DelayAfterCoin(10), 0);
}

}  // namespace
}  // namespace rp::test
