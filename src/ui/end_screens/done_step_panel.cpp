/*
 * Runs the card between two steps of a makeover, driven by the DoneStepMakeUp channel. Show works
 * out the coins and fills the card while it is lowered, then slides it up; Collect pays and, after
 * a pause, HidePanel slides it down and hands control back to the sequencer. Work that must wait
 * for the end of a slide is passed to SlideBoard as its callback. valueMoneyCollect carries the
 * offer from Show to Collect, and Total_Money_Collect_Turn adds up what was paid until
 * LoadDataIcon zeroes it.
 */
#include "ui/end_screens/done_step_panel.h"

#include <string>

#include "core/data/data_paths.h"
#include "core/data/so_data_money.h"
#include "core/data/so_progress_icon.h"
#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/user_data.h"
#include "core/sequencer/step_make_up_handle.h"
#include "core/static_field.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/particles/particle_emitter.h"
#include "ui/coins/coin_panel.h"
#include "ui/coins/payout.h"
#include "ui/screens/game_texts.h"
#include "ui/screens/ui_manager.h"
#include "ui/screens/ui_panels_hook.h"

namespace rp {

namespace {

// The sequencer holds its step-done panel by shared pointer; the panel itself belongs to
// its scene object, so the sequencer gets this forwarder, which goes quiet once the panel
// is gone.
class DoneStepPanelLink : public IStepDonePanel {
 public:
  explicit DoneStepPanelLink(DoneStepPanel* panel) : panel_(panel) {}
  void LoadDataIcon() override {
    if (DoneStepPanel* p = panel_.get()) p->LoadDataIcon();
  }
  int Total_Money_Collect_Turn() const override {
    const DoneStepPanel* p = panel_.get();
    return p ? p->Total_Money_Collect_Turn : 0;
  }

 private:
  Ref<DoneStepPanel> panel_;
};

int Level(Engine& engine) { return GameFlowHooks::Of(engine).story().GetLevelStory(); }

}  // namespace

int DoneStepPanel::CalcValueMoneyCollect(int _base, int _percentDecor) { return PayoutWithDecor(_base, _percentDecor); }

void DoneStepPanel::Awake() {
  if (!board) board = &RectTransform::Of(gameObject());
  // Measured once and used as the distance to the lowered position: a card 400 high gives 350, so
  // it rests at y = -350 and rises to y = 0.
  heightBoard = board->rect().h - 50;
  link_ = std::make_shared<DoneStepPanelLink>(this);
  GameFlowHooks::Of(engine()).SetStepDonePanel(link_);
  RxManager::Channels(engine()).DoneStepMakeUp.Subscribe(*this, [this](bool) { Show(); });
  if (buttonCollect) {
    buttonCollect->onClick.AddListener(*this, [this] { Collect(); });
    // Stays off until the card has finished rising; Show turns it on from the slide's callback.
    buttonCollect->interactable = false;
  }
  board->SetAnchoredPosition({board->anchoredPosition().x, -heightBoard});
  SetVisible(false);
}

// Stops a slide under way and puts the card back down, so a panel closed halfway does not come
// back half raised.
void DoneStepPanel::OnDisable() {
  engine().tweens().Kill(board.get());
  if (board) board->SetAnchoredPosition({board->anchoredPosition().x, -heightBoard});
  SetVisible(false);
}

void DoneStepPanel::OnDestroy() {
  GameFlowHooks& hooks = GameFlowHooks::Of(engine());
  // Removes the link only while it is still the installed one; a panel created later may have put
  // its own in place, and that one must stay.
  if (&hooks.stepDonePanel() == link_.get()) hooks.SetStepDonePanel(nullptr);
}

void DoneStepPanel::LoadDataIcon() {
  dataIcon = engine().resources().Load<SO_ProgressIcon>(DataPaths::ProgressIcon(Level(engine())));
  // Zeroed even when the pictures fail to load, so a new level does not inherit the coins of the
  // last one.
  Total_Money_Collect_Turn = 0;
}

void DoneStepPanel::Show() {
  // The makeover screen was closed while the step ended (the player quit): nothing to show.
  if (!isActiveAndEnabled()) return;
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  const int doneSteps = sequencer ? sequencer->countStep : 0;
  std::shared_ptr<SO_DataMoney> money = StaticField::DataMoney(engine());
  // Fixed here for the whole offer, so the label and the payment agree even if the percentage
  // changes while the card is up. Without money data the base is 0 and the step pays 0.
  valueMoneyCollect = CalcValueMoneyCollect(money ? money->moneyDoneStep : 0, CurPercentDecor(engine()));
  if (moneyCollect) moneyCollect->text = CollectLabel(engine(), valueMoneyCollect);

  RxChannels& rx = RxManager::Channels(engine());
  rx.ActiveWinkEye.Publish(true);
  rx.ViewCameraByTypeZoom.Publish(TypeZoom::DoneStep);
  rx.ShowButtonSetting.Publish(false);

  if (buttonCollect) buttonCollect->gameObject().SetActive(true);
  // With countStep at 3 the card shows the pictures at indexes 2 and 3. The list therefore needs
  // one picture more than the steps shown, the first being the look before any step.
  if (iconStart) iconStart->sprite = Picture(doneSteps - 1);
  if (iconEnd) iconEnd->sprite = Picture(doneSteps);
  if (barFill) barFill->fillAmount = sequencer ? sequencer->GetProgressIcon() : 0;

  // Starts from the lowered position whatever an earlier slide left behind, so the rise covers the
  // full distance.
  board->SetAnchoredPosition({board->anchoredPosition().x, -heightBoard});
  if (ParticleEmitter* celebration = confeti.get()) {
    celebration->Stop(true, true);
    celebration->Play();
  }
  FeedbackHook::Of(engine()).VibrationLight();
  SetVisible(true);
  UiPanelsHook::Of(engine()).ActiveCoinPanel(true);
  FeedbackHook::Of(engine()).PlaySoundEffect("completeStep");
  Ref<DoneStepPanel> self(this);
  // The button takes taps only once the card is up. The reference is checked because the panel may
  // be gone by then.
  SlideBoard(0, [self] {
    if (self && self->buttonCollect) self->buttonCollect->interactable = true;
  });
}

void DoneStepPanel::Collect() {
  // Hidden at once, so the coins cannot be taken twice.
  if (buttonCollect) buttonCollect->gameObject().SetActive(false);
  const int coins = valueMoneyCollect;
  UIManager* ui = UIManager::Existing();
  CoinPanel* coinPanel = ui ? ui->GetCoinPanel() : nullptr;
  // The coin panel credits the balance itself, so the direct write is only for when there is no
  // panel or no button to fly from; doing both would pay twice.
  if (coinPanel && buttonCollect) coinPanel->GetCoin(buttonCollect->transform(), coins);
  else UserData::SetMONEY(engine(), UserData::MONEY(engine()) + coins);
  GameFlowHooks::Of(engine()).publisherLog().SendResourceLog(ResourceFlow::Source, "doneStep", "doneStep", "money",
                                                             coins, 0);
  // The sequencer reads this sum through the link as the level's total from step cards.
  Total_Money_Collect_Turn += coins;
  Ref<DoneStepPanel> self(this);
  // The pause leaves time for the coins to fly. If the panel is disabled meanwhile, HidePanel is
  // not run and the next step is not started from here.
  DelayUtils::DelaySeconds(kDelayHideAfterCollect, [self] {
    if (self && self->isActiveAndEnabled()) self->HidePanel();
  });
}

// The camera and the wink change as the card starts to fall, while the coin counter, the next
// action and the settings button wait until it is down. The button goes off now, ready for the
// next Show to turn it on again.
void DoneStepPanel::HidePanel() {
  RxChannels& rx = RxManager::Channels(engine());
  rx.ViewCameraByTypeZoom.Publish(TypeZoom::Center);
  rx.ActiveWinkEye.Publish(false);
  if (buttonCollect) buttonCollect->interactable = false;
  Ref<DoneStepPanel> self(this);
  SlideBoard(-heightBoard, [self] {
    if (!self) return;
    if (ParticleEmitter* celebration = self->confeti.get()) celebration->Stop(true, true);
    // Hidden before the sequencer is called, so the next action does not begin under a visible
    // card.
    self->SetVisible(false);
    UiPanelsHook::Of(self->engine()).ActiveCoinPanel(false);
    if (StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance()) sequencer->NewActionMakeUp();
    RxManager::Channels(self->engine()).ShowButtonSetting.Publish(true);
  });
}

// Works through the canvas group and leaves the object active, so the hidden panel still passes
// the isActiveAndEnabled check in Show. Raycasts are switched too, or the invisible panel would
// catch taps meant for the screen below.
void DoneStepPanel::SetVisible(bool on) {
  if (!group) return;
  group->alpha = on ? 1.0f : 0.0f;
  group->interactable = on;
  group->blocksRaycasts = on;
}

// Moves the card to height y, keeping its x, and runs done at the end. An earlier slide of the
// same card is stopped first so that two do not pull it in different directions. The tween is tied
// to the card's life token because its lambdas hold a raw pointer to it.
void DoneStepPanel::SlideBoard(float y, std::function<void()> done) {
  RectTransform* rt = board.get();
  if (!rt) return;
  engine().tweens().Kill(rt);
  const Vec2 to{rt->anchoredPosition().x, y};
  engine()
      .tweens()
      .Value<Vec2>(rt, [rt] { return rt->anchoredPosition(); }, [rt](Vec2 p) { rt->SetAnchoredPosition(p); }, to,
                   kBoardMoveDuration, &rt->lifeToken())
      .SetEase(Ease::Linear)
      .OnComplete(std::move(done));
}

std::shared_ptr<Sprite> DoneStepPanel::Picture(int index) const {
  if (!dataIcon) return nullptr;  // the missing list was reported when it failed to load
  const auto& pictures = dataIcon->ListIconProgress;
  // The sign is checked before the cast: -1 as size_t would become a huge number.
  if (index >= 0 && size_t(index) < pictures.size()) return pictures[size_t(index)];
  Log().error("{}: /ListIconProgress: no picture {} (the list has {}); the step panel shows none",
              engine().resources().DisplayName(DataPaths::ProgressIcon(Level(engine()))), index, pictures.size());
  return nullptr;
}

}  // namespace rp
