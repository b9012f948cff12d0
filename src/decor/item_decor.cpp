/*
 * Fills one tray button and runs its rate count. SetData writes the offer and hands the rate to
 * AnimRate, which blocks the button, counts up and, at the end, unblocks it and compares the price
 * with the balance. SetFullLevel takes the same path and then sets isMAX, which the end of the
 * count and CheckCanBuyItem both test.
 */
#include "decor/item_decor.h"

#include <string>

#include "core/flow/feedback_hook.h"
#include "core/save/user_data.h"
#include "decor/upgrade_effect.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/localization/localization.h"
#include "ui/screens/game_texts.h"

namespace rp {

void ItemDecor::Awake() {
  ButtonBase::Awake();
  Localization::Of(engine()).languageChanged().Subscribe(*this, [this](const LanguageChanged&) { ShowTexts(); });
}

void ItemDecor::ShowTexts() {
  if (level <= 0) return;  // nothing offered yet
  if (Text* label = textLevel.get()) label->text = LevelLabel(engine(), level);
  if (Text* price = textMoney.get(); price && isMAX)
    price->text = Localization::Of(engine()).GetTranslationOr("Max", "MAX");
}

void ItemDecor::SetData(const DataItemDecor& _data, int _rate) {
  if (UiImage* picture = icon.get()) picture->sprite = _data.icon;
  // The entry's level is its index from 0, so entry 2 is offered as level 3.
  level = _data.GetLevel() + 1;
  ShowTexts();
  valueItem = _data.money;
  if (Text* price = textMoney.get()) price->text = std::to_string(valueItem);
  valueRate = _rate;
  AnimRate(_rate);
}

void ItemDecor::SetFullLevel(const DataItemDecor& _data, int _rate) {
  SetData(_data, _rate);
  // Comes after SetData, which has just written a number as the price and hidden the frame; the
  // lines below put "MAX" and the frame back.
  isMAX = true;
  if (GameObject* frame = blackFrame.get()) frame->SetActive(true);
  ShowTexts();
  SetInteractable(false);
}

void ItemDecor::SetInteractable(bool _on) {
  if (Button* button = _button.get()) button->interactable = _on;
}

void ItemDecor::AnimRate(int _rate) {
  if (!firstTimeActive) {
    FeedbackHook::Of(engine()).PlaySoundEffect("btn_upgrade");
    if (UpgradeEffect* effect = effectUpgrade.get()) effect->Play();
  }
  firstTimeActive = false;
  Text* rate = textRate.get();
  if (!rate) return;
  TweenManager& tweens = engine().tweens();
  // The swell is keyed to the transform and the count to the text, so both are killed; an older
  // count would go on writing its own numbers.
  tweens.Kill(&rate->transform());
  tweens.Kill(rate);
  Transform& t = rate->transform();
  tweens.Scale(t, kRateScale, kRateSwellTime).SetLink(rate->lifeToken()).OnComplete([&tweens, &t] { tweens.Scale(t, 1.0f, kRateSwellTime); });
  rate->color = kRateCountColor;
  SetInteractable(false);
  if (GameObject* frame = blackFrame.get()) frame->SetActive(false);
  rate->text = "0 %";
  Ref<ItemDecor> self(this);
  // Getter and setter share this number and outlive the call, so it lives on the heap.
  auto shown = std::make_shared<float>(0.0f);
  tweens
      .Value<float>(rate, [shown] { return *shown; },
                    [rate, shown](float v) {
                      *shown = v;
                      rate->text = std::to_string(int(v)) + " %";
                    },
                    float(_rate), kRateCountTime, &rate->lifeToken())
      .OnComplete([self] {
        if (!self) return;
        if (Text* r = self->textRate.get()) r->color = kRateRestColor;
        // Read when the count ends, because SetFullLevel sets it only after starting the count.
        if (self->isMAX) {
          // The count cleared the frame; a finished object keeps it for good.
          if (GameObject* frame = self->blackFrame.get()) frame->SetActive(true);
          return;
        }
        self->SetInteractable(true);
        self->CheckCanBuyItem();
      });
}

void ItemDecor::CheckCanBuyItem() {
  if (isMAX) return;
  // A balance equal to the price clears the frame. Interactable is left alone, so an item that
  // costs too much can still pass its tap to _onclick.
  if (GameObject* frame = blackFrame.get()) frame->SetActive(UserData::MONEY(engine()) < valueItem);
}

void ItemDecor::OnClick() {
  if (_onclick) _onclick();
}

}  // namespace rp
