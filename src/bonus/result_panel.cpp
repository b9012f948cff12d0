/*
 * Works out the result of a bonus challenge, shows it as a timed sequence and pays the coins
 * before leading home. ResetStage puts the moving parts at their starting places, SetData fills in
 * the result and fixes the amount, and Show animates the parts. This order matters, because Show
 * only moves parts toward their end state and also raises the level that SetData logs. A tap leads
 * through Collect or ClaimReward to Pay, which hides both buttons and leaves after a delay.
 */
#include "bonus/result_panel.h"

#include <string>

#include "bonus/character_bonus_level.h"
#include "bonus/point_controller.h"
#include "bonus/point_panel.h"
#include "bonus/random_bot_panel.h"
#include "bonus/stage_group.h"
#include "common/delay_utils.h"
#include "core/data/so_data_money.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "core/static_field.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "services/ads/rewarded_video_hook.h"
#include "ui/coins/coin_panel.h"
#include "ui/coins/payout.h"
#include "ui/popups/rate_panel.h"
#include "ui/screens/game_texts.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

void Shown(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

void SetX(RectTransform* rect, float x) {
  if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// A button keeps its own scale for its press effect, so the result screen grows the
// holder each button sits in.
Transform* GrowingPart(Button& _button) { return _button.transform().parent(); }

int LevelBonus() {
  GameManager* game = GameManager::Instance();
  return game ? game->LEVEL_BONUS() : 0;
}

}  // namespace

void ResultPanel::Awake() {
  if (Button* collect = btnCollect.get()) collect->onClick.AddListener(*this, [this] { Collect(); });
  if (Button* reward = btnReward.get()) reward->onClick.AddListener(*this, [this] { ClaimReward(); });
}

void ResultPanel::SetData() {
  Engine& e = engine();
  PointController* points = PointController::Instance();
  // Without a point controller both scores are 0, which counts as a tie and so as a win.
  const int user = points ? points->POINT_CHARACTER() : 0, rival = points ? points->POINT_BOT() : 0;
  if (Text* t = textLikeUser.get()) t->text = LikesLabel(e, user);
  if (Text* t = textLikeBot.get()) t->text = LikesLabel(e, rival);
  if (Text* t = nameBot.get()) t->text = RandomBotPanel::NAME_BOT(e);
  if (UiImage* avatar = avatarBot.get()) avatar->sprite = RandomBotPanel::SPRITE_BOT(e);
  // Only a strictly lower score loses: 120 against 120 is a win, 119 against 120 is not.
  const bool won = !(user < rival);
  Shown(bgWin, won);
  Shown(frameWin, won);
  Shown(blinkWinEffect, won);
  Shown(bgLose, !won);
  Shown(frameLose, !won);
  // Dolls of an earlier result are destroyed first, or a repeat would stack new ones in the same
  // holders.
  for (Ref<CharacterBonusLevel>* doll : {&userWin, &userLose})
    if (CharacterBonusLevel* old = doll->get()) e.scene().Destroy(&old->gameObject());
  userWin = MakeBonusDoll(holderUserWin.get());
  userLose = MakeBonusDoll(holderUserLose.get());
  // The holders stay fixed and the items swap: on a loss the player's items go on userLose and the
  // opponent's on userWin.
  CharacterBonusLevel* mine = won ? userWin.get() : userLose.get();
  CharacterBonusLevel* theirs = won ? userLose.get() : userWin.get();
  if (mine) mine->SetDataItemPlayer();
  if (theirs) theirs->SetDataItemBot();
  std::shared_ptr<SO_DataMoney> money = StaticField::DataMoney(e);
  const int base = money ? (won ? money->moneyWinPK : money->moneyLosePK) : 0;
  // Kept in a field so that the label, the payment and the logs use the same sum.
  valueMoneyCollect = PayoutWithDecor(base, CurPercentDecor(e));
  if (Text* t = textMoney.get()) t->text = CollectLabel(e, valueMoneyCollect);
  // Logged before Show raises LEVEL_BONUS, hence the + 1: with LEVEL_BONUS at 0 this is
  // complete_bonus_level_1.
  GameFlowHooks::Of(e).analytics().LogEvent("complete_bonus_level_" + std::to_string(LevelBonus() + 1),
                                            {{"result_bonus_level", won ? "win" : "lose"}});
  ShowStage(_group.get(), true);
}

void ResultPanel::Show() {
  Engine& e = engine();
  if (GameManager* game = GameManager::Instance()) game->SetLEVEL_BONUS(game->LEVEL_BONUS() + 1);
  // A game without rewarded videos offers no doubling.
  if (Button* reward = btnReward.get()) reward->gameObject().SetActive(RewardedVideoHook::Of(e) != nullptr);
  // Undoes the lock that a tap left on the buttons in an earlier challenge; ResetStage does not
  // restore it.
  SetButtonsInteractable(true);
  TweenManager& tweens = e.tweens();
  auto move = [&tweens](RectTransform* rect) {
    if (!rect) return TweenHandle{};
    return TweenHandle(tweens.Value<float>(rect, [rect] { return rect->anchoredPosition().x; },
                                           [rect](float v) { rect->SetAnchoredPosition({v, rect->anchoredPosition().y}); },
                                           0.0f, kSlideTime, &rect->lifeToken()));
  };
  Ref<ResultPanel> self(this);
  // Timeline in seconds: sound at 0.5, score frames in place at 1.0, win frame growing from 1.65
  // to 2.15, then the loser mark, which settles between 2.65 and 2.9, and last the buttons until
  // 3.4.
  auto s = tweens.Sequence(&lifeToken());
  s.AppendInterval(kDelaySound).AppendCallback([self] {
    if (!self) return;
    FeedbackHook::Of(self->engine()).PlaySoundEffect("PK_win");
    FeedbackHook::Of(self->engine()).VibrationLight();
  });
  s.Append(move(frameScoreUser.get())).Join(move(frameScoreBot.get()));
  s.AppendInterval(kDelayWin);
  GameObject* win = frameWin.get();
  // The parent is what ResetStage shrinks to 0, so the parent has to grow, and it does so on a
  // loss as well.
  Transform* winParent = win ? win->transform().parent() : nullptr;
  if (winParent) s.Append(tweens.Scale(*winParent, 1.0f, kWinGrow).SetEase(Ease::InOutSine));
  s.AppendCallback([self] {
    if (!self) return;
    RectTransform* mark = self->loser.get();
    // Runs when the mark has settled, or at once if there is no mark, so the buttons come in
    // either way.
    auto buttons = [self] {
      if (!self) return;
      for (Button* b : {self->btnCollect.get(), self->btnReward.get()})
        if (Transform* grows = b ? GrowingPart(*b) : nullptr)
          self->engine().tweens().Scale(*grows, 1.0f, kButtonsGrow).SetLink(b->lifeToken());
    };
    if (!mark) {
      buttons();
      return;
    }
    mark->transform().SetLocalScale({kLoserMark, kLoserMark, 1});
    TweenManager& t = self->engine().tweens();
    t.Scale(mark->transform(), 1.0f, kLoserSettle).SetDelay(kDelayLoser).SetEase(Ease::InOutSine)
        .SetLink(mark->lifeToken()).OnComplete(buttons);
  });
}

void ResultPanel::SetButtonsInteractable(bool _on) {
  for (Button* b : {btnCollect.get(), btnReward.get()})
    if (b) b->interactable = _on;
}

// Hiding the buttons closes the way to a second payment; ResetStage brings them back. A missing
// coin panel is only logged, and the screen still leaves.
void ResultPanel::Pay(int _coins, Button* _from) {
  for (Button* b : {btnCollect.get(), btnReward.get()})
    if (b) b->gameObject().SetActive(false);
  UIManager* ui = UIManager::Existing();
  CoinPanel* coins = ui ? ui->GetCoinPanel() : nullptr;
  if (coins && _from) coins->GetCoin(_from->transform(), _coins);
  else Log().error("bonus result: no coin panel to pay {} coins into", _coins);
  Ref<ResultPanel> self(this);
  DelayUtils::DelaySeconds(kDelayLeave, [self] {
    if (self) self->Leave();
  });
}

void ResultPanel::Collect() {
  // Both buttons are locked before anything is paid, so the video button cannot be tapped on top
  // of a collect.
  SetButtonsInteractable(false);
  GameFlowHooks& hooks = GameFlowHooks::Of(engine());
  hooks.publisherLog().SendAdLog(AdLogType::Interstitial, "Done_BonusLevel_", LevelBonus());
  Pay(valueMoneyCollect, btnCollect.get());
  hooks.publisherLog().SendResourceLog(ResourceFlow::Source, "endPK", "endPK", "money", valueMoneyCollect, 0);
}

void ResultPanel::ClaimReward() {
  IRewardedVideo* video = RewardedVideoHook::Of(engine());
  if (!video) return;
  SetButtonsInteractable(false);
  Ref<ResultPanel> self(this);
  // The answer may come after the panel is gone, hence the Ref. A video that earns no reward
  // unlocks the buttons, so the player can try again or collect.
  video->ShowVideo("ClaimEndBonus", [self](bool rewarded) {
    if (!self) return;
    if (!rewarded) {
      self->SetButtonsInteractable(true);
      return;
    }
    GameFlowHooks& hooks = GameFlowHooks::Of(self->engine());
    hooks.analytics().LogEvent("ads_reward_claim", {{"ads_place", "PK"}});
    hooks.publisherLog().SendAdLog(AdLogType::Reward, "endPK", LevelBonus());
    // Twice the collect amount, logged and paid alike: 100 becomes 200.
    hooks.publisherLog().SendResourceLog(ResourceFlow::Source, "endPK", "endPK", "money", 2 * self->valueMoneyCollect, 0);
    self->Pay(2 * self->valueMoneyCollect, self->btnReward.get());
  });
}

void ResultPanel::Leave() {
  UIManager* ui = UIManager::Existing();
  if (!ui) return;
  // The callback captures nothing and looks everything up again, so it does not depend on this
  // panel still being there. Home is turned on before the bonus panel is turned off.
  ui->ActiveTransitionByLoad([] {
    UIManager* screens = UIManager::Existing();
    if (!screens) return;
    screens->ActiveHomePanel(true);
    if (Engine* engine = Engine::Current())
      if (const auto& salon = ScreenHooks::Of(*engine).activeSalon) salon(true);
    screens->ActiveBonusLevlPanel(false);
    if (Engine* engine = Engine::Current()) RatePanel::ShowPopupRating(*engine);
  });
}

// Sets the states Show starts from: score frames at x -550 and 500, and the win frame's parent,
// the button holders and the loser mark at scale 0.
void ResultPanel::ResetStage() {
  Shown(bgWin, false);
  Shown(bgLose, false);
  ShowStage(_group.get(), false);
  SetX(frameScoreUser.get(), kScoreUserX);
  SetX(frameScoreBot.get(), kScoreBotX);
  if (GameObject* win = frameWin.get())
    if (Transform* parent = win->transform().parent()) parent->SetLocalScale({0, 0, 1});
  for (Button* b : {btnCollect.get(), btnReward.get()})
    if (b) {
      if (Transform* grows = GrowingPart(*b)) grows->SetLocalScale({0, 0, 1});
      b->gameObject().SetActive(true);
    }
  if (RectTransform* mark = loser.get()) mark->transform().SetLocalScale({0, 0, 1});
}

}  // namespace rp
