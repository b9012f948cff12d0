/*
 * Runs a bonus challenge as a chain of callbacks: FirstTurn loads the level's data and grows the
 * tray in, and OpenTray enables the buttons and starts the timer. Apply or the timer then leads to
 * StartTurn, which slides the tray out, swaps the options while it is away and slides it back.
 * Picks go to PointController as they are made, so ending a turn records nothing more. curTurn
 * counts the turns already begun and so doubles as the index of the next kind.
 */
#include "bonus/game_play_bonus_controller.h"

#include "audio/vibration_manager.h"
#include "bonus/option_mode_bonus.h"
#include "bonus/point_controller.h"
#include "bonus/progress_time.h"
#include "bonus/so_quality_table_bonus.h"
#include "bonus/sparkle_controller.h"
#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void GamePlayBonusController::Awake() {
  // The tray's resting height is read once, before a slide has moved it; later slides are measured
  // from it.
  if (RectTransform* tray = container.get()) posYDefault = tray->anchoredPosition().y;
  for (const Ref<OptionModeBonus>& option : Options) {
    OptionModeBonus* o = option.get();
    if (!o) continue;
    Ref<OptionModeBonus> ref(o);
    Ref<GamePlayBonusController> self(this);
    // Weak references are captured because the button can outlive this controller, and the call
    // must then do nothing.
    o->onclick = [self, ref] {
      if (self && ref) self->Pick(*ref);
    };
    o->onclickBtnApply = [self] {
      if (self) self->Apply();
    };
  }
  Ref<GamePlayBonusController> self(this);
  // A timeout ends the turn just as Apply does, but without the sparkles, sound and vibration. A
  // kind with no pick by then has no entry in PointController.
  if (ProgressTime* timer = progressTime.get())
    timer->doneEndTime = [self] {
      if (!self) return;
      self->SetTrayInteractable(false);
      self->StartTurn();
    };
}

void GamePlayBonusController::SetTrayInteractable(bool _on) {
  if (CanvasGroup* group = _groupOption.get()) group->interactable = _on;
}

void GamePlayBonusController::FirstTurn() {
  GameManager* game = GameManager::Instance();
  const int level = game ? game->LEVEL_BONUS() : 0;
  const SO_DataBonus* data = level >= 0 && level < int(ListDataBonus.size()) ? ListDataBonus[size_t(level)].get() : nullptr;
  if (!data) Log().error("bonus: no option lists for bonus challenge {} (ListDataBonus has {})", level, ListDataBonus.size());
  dataBonus = data ? data->_dataBonus : OptionsByKind{};
  if (PointController* points = PointController::Instance()) {
    const SO_QualityTableBonus* table =
        level >= 0 && level < int(ListQualityBonus.size()) ? ListQualityBonus[size_t(level)].get() : nullptr;
    if (!table) Log().error("bonus: no quality bands for bonus challenge {}", level);
    points->dataQualityItem = table ? table->dataQualityItem : decltype(points->dataQualityItem){};
    points->dataBonus = dataBonus;
    // Drops the picks and qualities of the previous challenge, whose ids point into other option
    // lists. It also empties the opponent's outfit, so the next GetDataPickBot builds a new one.
    points->ResetDataPick();
  }
  curTurn = 0;
  if (ProgressTime* timer = progressTime.get()) timer->ResetBar();
  RectTransform* tray = container.get();
  if (tray) tray->SetAnchoredPosition({tray->anchoredPosition().x, posYDefault});
  // With no option lists TurnCount() is 0, so StartTurn finds 0 >= 0 and goes on to the end of the
  // challenge instead of offering a turn.
  if (OrderTypeAction.empty() || dataBonus.empty()) {
    Log().error("bonus: challenge {} has no turns", level);
    StartTurn();
    return;
  }
  FillOptions(OrderTypeAction[0]);
  curTurn = 1;
  if (!tray) return;
  tray->transform().SetLocalScale({0, 0, 1});
  Ref<GamePlayBonusController> self(this);
  // The timer starts only when the growth has finished, so the 0.5 seconds of animation are not
  // taken from the player's time.
  engine().tweens().Scale(tray->transform(), 1.0f, kTrayGrow).SetEase(Ease::InOutSine).SetLink(lifeToken()).OnComplete([self] {
    if (self) self->OpenTray();
  });
}

void GamePlayBonusController::OpenTray() {
  SetTrayInteractable(true);
  if (ProgressTime* timer = progressTime.get()) timer->CountTimeBar();
}

void GamePlayBonusController::SlideTray(float _y, std::function<void()> _done) {
  RectTransform* tray = container.get();
  // Without a tray there is nothing to animate, but the callback still has to run because the rest
  // of the turn hangs on it.
  if (!tray) {
    if (_done) _done();
    return;
  }
  // An earlier slide still running would keep writing the same height, so it is stopped first.
  engine().tweens().Kill(tray);
  engine()
      .tweens()
      .Value<float>(tray, [tray] { return tray->anchoredPosition().y; },
                    [tray](float y) { tray->SetAnchoredPosition({tray->anchoredPosition().x, y}); }, _y, kTraySlide,
                    &tray->lifeToken())
      .SetEase(Ease::InOutSine)
      .OnComplete(std::move(_done));
}

void GamePlayBonusController::StartTurn() {
  Ref<GamePlayBonusController> self(this);
  // With a resting height of 100 the tray goes to 100 - 600 = -500. The options are changed only
  // once it is there, out of its resting place.
  SlideTray(posYDefault - kTrayDrop, [self] {
    if (!self) return;
    // With six kinds curTurn is 1 during the first turn and 6 during the last, so the call that
    // ends the sixth turn stops here.
    if (self->curTurn >= self->TurnCount()) {
      if (ProgressTime* timer = self->progressTime.get()) timer->doneEndTime = nullptr;
      DelayUtils::DelaySeconds(kDelayEnd, [self] {
        // The controller may be destroyed during the delay, so the reference is tested again.
        if (!self) return;
        UIManager* ui = UIManager::Existing();
        if (ui && self->doneGameplay) ui->ActiveTransitionByFade(self->doneGameplay);
        else if (self->doneGameplay) self->doneGameplay();
      });
      return;
    }
    if (size_t(self->curTurn) < self->OrderTypeAction.size()) self->FillOptions(self->OrderTypeAction[size_t(self->curTurn)]);
    else Log().error("bonus: no kind for turn {} (OrderTypeAction has {})", self->curTurn + 1, self->OrderTypeAction.size());
    ++self->curTurn;
    if (ProgressTime* timer = self->progressTime.get()) timer->ResetBar();
    self->SlideTray(self->posYDefault, [self] {
      if (self) self->OpenTray();
    });
  });
}

void GamePlayBonusController::FillOptions(TypeOfAction _kind) {
  curOption = nullptr;
  std::shared_ptr<SO_Option> list = FindOptions(dataBonus, _kind);
  if (!list) Log().error("bonus: this challenge has no {} options", ToString(_kind));
  for (size_t i = 0; i < Options.size(); ++i) {
    OptionModeBonus* option = Options[i].get();
    if (!option) continue;
    // Buttons beyond the end of the list are hidden: three options on four buttons leave the
    // fourth inactive, and a missing list hides them all.
    const bool has = list && i < list->_data.size();
    option->gameObject().SetActive(has);
    if (!has) continue;
    // Works on a copy, so the index and kind stamped on it stay out of the shared option list. The
    // index matters later, as the quality bands name options by it.
    DataPick pick = list->_data[i];
    pick.SetData(int(i), _kind);
    option->SetData(pick);
  }
}

void GamePlayBonusController::Pick(OptionModeBonus& _option) {
  // The old button is cleared before the new one is marked; in the other order, tapping the picked
  // option again would leave it unmarked.
  if (OptionModeBonus* previous = curOption.get()) previous->SetPicked(false);
  curOption = Ref<OptionModeBonus>(&_option);
  _option.SetPicked(true);
  RxManager::ChooseOptionBonus().Publish(_option.dataOption);
  if (PointController* points = PointController::Instance())
    points->UpdateDataPick(_option.dataOption.GetTypeOption(), _option.dataOption);
}

void GamePlayBonusController::Apply() {
  // Buttons and timer are both stopped before the slide begins, so neither a second tap nor a
  // timeout can end the same turn twice.
  SetTrayInteractable(false);
  if (ProgressTime* timer = progressTime.get()) timer->StopCountTime();
  if (SparkleController* sparkles = sparkleController.get()) sparkles->SpawnSparkle();
  FeedbackHook::Of(engine()).PlaySoundEffect("btn_apply");
  if (VibrationManager* vibration = VibrationManager::Existing()) vibration->VibrationMedium();
  StartTurn();
}

}  // namespace rp
