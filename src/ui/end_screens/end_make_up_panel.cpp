/*
 * Closes a makeover in a fixed order: photo, screen, payment, way out. TakePhotoOfFrame hands its
 * picture to UpdatePhotoAfter and then calls Show, which sets the offer in valueMoneyCollect.
 * Collect and ClaimReward both go through Pay and, after a delay, TransitionEnd, which clears the
 * model and picks the next screen. Callbacks that run later hold a checked reference, since the
 * panel may be gone by then.
 */
#include "ui/end_screens/end_make_up_panel.h"

#include <string>

#include "common/delay_utils.h"
#include "core/character/back_ground_controller.h"
#include "core/character/camera_handle.h"
#include "core/data/so_data_money.h"
#include "core/events/rx_manager.h"
#include "core/flow/game_flow_hooks.h"
#include "core/sequencer/game_manager.h"
#include "core/sequencer/time_play_controller.h"
#include "core/static_field.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_io.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "features/masks/move_mask.h"
#include "services/ads/rewarded_video_hook.h"
#include "ui/coins/coin_panel.h"
#include "ui/coins/payout.h"
#include "ui/screens/game_texts.h"
#include "ui/screens/level_pictures.h"
#include "ui/screens/screen_hooks.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

int Level(Engine& engine) { return GameFlowHooks::Of(engine).story().GetLevelStory(); }

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool on) {
  for (const Ref<GameObject>& go : objects)
    if (GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

void EndMakeUpPanel::Awake() {
  if (Button* collect = buttonCollect.get()) collect->onClick.AddListener(*this, [this] { Collect(); });
  if (Button* reward = buttonReward.get()) reward->onClick.AddListener(*this, [this] { ClaimReward(); });
}

// The capture has to come before Show, because Show destroys the character that the photo is of. A
// failed capture still opens the screen, with a null photo.
void EndMakeUpPanel::TakePhotoOfFrame() {
  Ref<EndMakeUpPanel> self(this);
  DelayUtils::DelaySeconds(kDelayPhoto, [self] {
    if (!self) return;
    std::shared_ptr<Sprite> photo;
    Image frame;
    if (Renderer* renderer = self->engine().renderer(); renderer && renderer->Capture(frame))
      photo = Sprite::FromImage(std::move(frame), "finished look");
    else
      Log().info("end screen: no frame to photograph (nothing is drawn); the screen shows no photo");
    self->UpdatePhotoAfter(std::move(photo));
    self->Show();
  });
}

// Sets the same photo in two places: the picture on the panel and the sprite in the world behind
// the slider. A null photo clears both, so no photo of an earlier makeover remains.
void EndMakeUpPanel::UpdatePhotoAfter(std::shared_ptr<Sprite> _photo) {
  if (UiImage* image = photoAfter.get()) image->sprite = _photo;
  MoveMask* slider = Slider();
  GameObject* shown = slider ? slider->photoAfter.get() : nullptr;
  SpriteRenderer* world = shown ? shown->GetComponent<SpriteRenderer>() : nullptr;
  if (!world) return;
  world->sprite = _photo;
  // The photo covers the view it was taken of, so it lies exactly over the model.
  Camera* camera = Camera::main(engine());
  if (_photo && camera && _photo->height() > 0) {
    // An orthographic camera sees 2 * orthographicSize units in height, and the photo is its pixel
    // height / kPixelsPerUnit units high. With a size of 5 and a photo 20 units high, the scale is
    // 10 / 20 = 0.5. The zero-height check above keeps the division valid.
    const float scale = 2 * camera->orthographicSize / (float(_photo->height()) / Sprite::kPixelsPerUnit);
    world->transform().SetLocalScale({scale, scale, 1});
  }
}

void EndMakeUpPanel::Show() {
  Engine& e = engine();
  const int level = Level(e);
  GameFlowHooks& hooks = GameFlowHooks::Of(e);
  const TimePlayController* clock = TimePlayController::Instance();
  // Logged when the screen opens, so the pass counts even if the player leaves without taking the
  // coins.
  hooks.publisherLog().SendLevelLog(level, "easy",
                                    hooks.story().IsReplay() ? LevelLogStatus::ReplayPass : LevelLogStatus::Pass,
                                    clock ? clock->GetTimePlay() : 0, 0);
  std::shared_ptr<SO_DataMoney> money = StaticField::DataMoney(e);
  // Kept for both buttons: Collect pays this amount and the video twice as much. Missing money
  // data makes it 0.
  valueMoneyCollect = PayoutWithDecor(money ? money->moneyDonePlay : 0, CurPercentDecor(e));
  if (Text* label = textMoney.get()) label->text = CollectLabel(e, valueMoneyCollect);

  gameObject().SetActive(true);
  ShowAll(ObHideWhenCollect, true);
  // Hidden at first, whatever state the last makeover left them in; the delayed call below brings
  // them in.
  SetButtons(false);
  if (GameManager* game = GameManager::Instance()) game->DestroyCharacter();
  // Removes a model still held from an earlier opening, so two do not stand on top of each other.
  if (GameObject* old = curModel.get()) e.scene().Destroy(old);
  // The path is built from the level number: level 7 loads "Model/Model_7".
  curModel = Instantiate(e, "Model/Model_" + std::to_string(level));
  if (MoveMask* slider = Slider()) slider->gameObject().SetActive(true);
  Ref<EndMakeUpPanel> self(this);
  // Waits a frame so that preloading does not add to the work of opening the screen.
  DelayUtils::DelayOneFrame([self] {
    if (self) PreloadScreensAfterLevel(self->engine());
  });
  DelayUtils::DelaySeconds(kDelayButtons, [self] {
    if (self && self->isActiveAndEnabled()) self->SetButtons(true);
  });
}

MoveMask* EndMakeUpPanel::Slider() {
  // Searches the scene only while the reference is empty, then keeps what it found for later
  // calls.
  if (!moveMask) moveMask = engine().scene().FindObjectOfType<MoveMask>(true);
  return moveMask.get();
}

void EndMakeUpPanel::SetButtons(bool _shown) {
  if (Button* collect = buttonCollect.get()) collect->gameObject().SetActive(_shown);
  // A game without rewarded videos offers no doubling.
  const bool video = RewardedVideoHook::Of(engine()) != nullptr;
  if (Button* reward = buttonReward.get()) reward->gameObject().SetActive(_shown && video);
}

// Shared by both ways of paying. It logs the completion, clears the screen's own objects, hides
// the buttons so that the coins cannot be claimed again, and starts the coin burst. Leaving the
// screen is up to the caller, as the two delays differ.
void EndMakeUpPanel::Pay(int _coins, const char* _how) {
  Engine& e = engine();
  const int level = Level(e);
  GameFlowHooks& hooks = GameFlowHooks::Of(e);
  hooks.analytics().LogEvent("complete_level_" + std::to_string(level), {{"action_complete", _how}});
  TimePlayController* clock = TimePlayController::Instance();
  // Comes before GetTimePlay is read for the completion log.
  if (clock) clock->EndCompleteTimePlay();
  hooks.analytics().LogLevelComplete(level, clock ? clock->GetTimePlay() : 0);
  hooks.publisherLog().SendResourceLog(ResourceFlow::Source, "endmakeup", "endmakeup", "money", _coins, 0);
  ShowAll(ObHideWhenCollect, false);
  // The slider stops and moves aside, so the finished face stays on screen until the
  // curtain (switched off, it would leave the model of the face as it was).
  if (MoveMask* slider = Slider()) {
    // A tween still running on the slider would overwrite the position set below.
    engine().tweens().Kill(&slider->transform());
    slider->canMove = false;
    // Twice the right limit puts it outside the view: with a limit of 3 it goes to x = 6.
    slider->transform().SetPosition({2 * CameraHandle::LimitRightX(), 0, 0});
  }
  SetButtons(false);
  UIManager* ui = UIManager::Existing();
  CoinPanel* coins = ui ? ui->GetCoinPanel() : nullptr;
  Button* from = buttonCollect.get();
  // The burst starts at the collect button for the video reward too. The button is already hidden,
  // but its transform still gives the position.
  if (coins && from) coins->GetCoin(from->transform(), _coins);
  else Log().error("end screen: no coin panel to pay {} coins into", _coins);
}

void EndMakeUpPanel::Collect() {
  Pay(valueMoneyCollect, "claim");
  Ref<EndMakeUpPanel> self(this);
  DelayUtils::DelaySeconds(kDelayLeaveCollect, [self] {
    if (self) self->TransitionEnd();
  });
}

void EndMakeUpPanel::ClaimReward() {
  IRewardedVideo* video = RewardedVideoHook::Of(engine());
  if (!video) return;
  // Off while the video is up, so a second tap cannot ask for another; the callback turns it on
  // again whatever the result.
  if (Button* reward = buttonReward.get()) reward->interactable = false;
  Ref<EndMakeUpPanel> self(this);
  video->ShowVideo("ClaimEndMakeUp", [self](bool rewarded) {
    if (!self) return;
    if (Button* reward = self->buttonReward.get()) reward->interactable = true;
    // No reward: the screen waits with both buttons.
    if (!rewarded) return;
    Engine& e = self->engine();
    const int level = Level(e);
    GameFlowHooks& hooks = GameFlowHooks::Of(e);
    hooks.analytics().LogEvent("ads_reward_claim", {{"ads_place", "makeup"}});
    hooks.publisherLog().SendAdLog(AdLogType::Reward, "endmakeup", level);
    // Doubles the offer after the decoration bonus: 67 coins become 134.
    self->Pay(2 * self->valueMoneyCollect, "reward");
    DelayUtils::DelaySeconds(kDelayLeaveReward, [self] {
      if (self) self->TransitionEnd();
    });
  });
}

void EndMakeUpPanel::TransitionEnd() {
  UIManager* ui = UIManager::Existing();
  if (!ui) return;
  Ref<EndMakeUpPanel> self(this);
  // The cleanup is handed to the loading transition, so the finished look stays until the
  // transition runs it.
  ui->ActiveTransitionByLoad([self] {
    if (!self) return;
    Engine& e = self->engine();
    RxManager::ViewCameraByTypeZoom().Publish(TypeZoom::Default);
    GameManager* game = GameManager::Instance();
    // Counted before the bonus check below, so that the check can take this makeover into account.
    if (game) game->SetCNT_PLAY_DONE(game->CNT_PLAY_DONE() + 1);
    self->gameObject().SetActive(false);
    if (GameObject* model = self->curModel.get()) e.scene().Destroy(model);
    if (MoveMask* slider = self->Slider()) slider->gameObject().SetActive(false);
    self->curModel = nullptr;
    if (BackGroundController* backgrounds = BackGroundController::Instance()) backgrounds->ActiveBGStoryEnd(false);
    ScreenHooks& hooks = ScreenHooks::Of(e);
    // Looked up again, because this callback may run after the manager found above has gone.
    UIManager* ui = UIManager::Existing();
    // A bonus level replaces the way home: the return skips the home panel and the salon. Without
    // a hook to start it, a due bonus falls through to home.
    if (game && game->CheckIsTurnBonusLevel() && hooks.startBonusLevel) {
      hooks.startBonusLevel();
      if (ui) ui->ActiveCoinPanel(false);
      return;
    }
    if (ui) ui->ActiveHomePanel(true);
    if (hooks.activeSalon) hooks.activeSalon(true);
  });
}

}  // namespace rp
