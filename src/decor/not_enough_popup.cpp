/*
 * Offers coins for a rewarded video and closes itself after paying. OnEnable sets the amount and
 * the button's state each time the popup is enabled; WatchAds asks for the video, and the answer
 * pays the coins, schedules the closing and logs the reward. From the request to the answer
 * waiting_ is true, which keeps a second video from being asked for.
 */
#include "decor/not_enough_popup.h"

#include <string>

#include "core/data/so_data_money.h"
#include "core/flow/game_flow_hooks.h"
#include "core/static_field.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "services/ads/rewarded_video_hook.h"
#include "ui/coins/coin_panel.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void NotEnoughPopup::Awake() {
  Popup::Awake();
  if (Button* watch = btnWatchAds.get()) watch->onClick.AddListener(*this, [this] { WatchAds(); });
  if (Button* exit = btnExit.get()) exit->onClick.AddListener(*this, [this] { OnExit(); });
  if (Button* cancel = btnCancel.get()) cancel->onClick.AddListener(*this, [this] { OnExit(); });
}

int NotEnoughPopup::MoneyWatchAds() const {
  std::shared_ptr<SO_DataMoney> money = StaticField::DataMoney(engine());
  // Without a money table the amount is 0 and the text reads "X 0".
  return money ? money->moneyWatchAds : 0;
}

void NotEnoughPopup::OnEnable() {
  Popup::OnEnable();
  if (Text* price = textMoney.get()) price->text = "X " + std::to_string(MoneyWatchAds());
  // A game without rewarded videos has no coins to offer.
  if (Button* watch = btnWatchAds.get()) {
    watch->gameObject().SetActive(RewardedVideoHook::Of(engine()) != nullptr);
    // A video may still be unanswered when the popup is enabled again, so the button follows
    // waiting_ instead of simply being switched on.
    watch->interactable = !waiting_;
  }
}

void NotEnoughPopup::OnExitDone() {
  if (donePopup) donePopup();
}

void NotEnoughPopup::WatchAds() {
  IRewardedVideo* video = RewardedVideoHook::Of(engine());
  if (!video || waiting_) return;
  waiting_ = true;
  if (Button* watch = btnWatchAds.get()) watch->interactable = false;
  Ref<NotEnoughPopup> self(this);
  video->ShowVideo("MoneyDecor", [self](bool rewarded) {
    // The answer may come after the popup is gone; then nothing is touched or paid.
    if (!self) return;
    self->waiting_ = false;
    if (Button* watch = self->btnWatchAds.get()) watch->interactable = true;
    // Without a reward the popup stays open, and the button, already on again, can ask for another
    // video.
    if (!rewarded) return;
    Engine& e = self->engine();
    const int coins = self->MoneyWatchAds();
    // Cuts off taps during the delay before closing, so the buttons cannot be pressed once the
    // reward is given.
    if (CanvasGroup* group = self->canvasGroup.get()) group->blocksRaycasts = false;
    UIManager* ui = UIManager::Existing();
    CoinPanel* counter = ui ? ui->GetCoinPanel() : nullptr;
    Button* from = self->btnWatchAds.get();
    if (counter && from) counter->GetCoin(from->transform(), coins);
    else Log().error("salon: no coin panel to pay the video's {} coins into", coins);
    // The popup holds the game's pause, so its closing waits on real time.
    e.tweens().DelayedCall(kCloseAfterReward, [self] {
      if (self) self->OnExit();
    }, &self->lifeToken()).SetUnscaled();
    GameFlowHooks& hooks = GameFlowHooks::Of(e);
    hooks.analytics().LogEvent("ads_reward_claim", {{"ads_place", "decor"}});
    hooks.publisherLog().SendAdLog(AdLogType::Reward, "decor", hooks.story().GetLevelStory());
    hooks.publisherLog().SendResourceLog(ResourceFlow::Source, "decor", "decor", "money", coins, 0);
  });
}

}  // namespace rp
