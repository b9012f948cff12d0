#include "ui/coins/claim_coin_effect.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/ui/ui_image.h"
#include "ui/coins/coin_panel.h"

namespace rp {

float ClaimCoinEffect::DelayAfterCoin(int k) { return std::max(0.0f, timeSmooth - 0.01f * float(k)); }

void ClaimCoinEffect::Awake() {
  coinChild.clear();
  for (UiImage* image : gameObject().GetComponentsInChildren<UiImage>(true))
    if (&image->gameObject() != &gameObject()) coinChild.emplace_back(&image->gameObject());
}

void ClaimCoinEffect::Play(CoinPanel& panel, int _value) {
  panel_ = Ref<CoinPanel>(&panel);
  value_ = _value;
  counted_ = false;
  engine().routines().Start(*this, Burst());
}

Routine ClaimCoinEffect::Burst() {
  co_await Seconds{timeSmooth};
  for (int k = 0; k < int(coinChild.size()); ++k) {
    if (GameObject* coin = coinChild[size_t(k)].get()) coin->SetActive(true);
    const float wait = DelayAfterCoin(k);
    if (wait > 0) co_await Seconds{wait};
    else co_await NextFrame{};
  }
  co_await Seconds{timeSmooth};
  counted_ = true;
  if (CoinPanel* panel = panel_.get()) panel->CountUp(value_);
  engine().scene().Destroy(&gameObject());
}

void ClaimCoinEffect::OnDestroy() {
  // Taken away before its coins landed (the screen changed): the counter shows them at once.
  if (counted_) return;
  counted_ = true;
  if (CoinPanel* panel = panel_.get()) panel->ShowAtOnce(value_);
}

}  // namespace rp
