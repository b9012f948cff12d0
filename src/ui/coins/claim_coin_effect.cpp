#include "ui/coins/claim_coin_effect.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/ui_image.h"
#include "ui/coins/coin_panel.h"

namespace rp {

float ClaimCoinEffect::DelayAfterCoin(int k) {
  // In hundredths, so the eleventh coin waits no time at all rather than a rounding error.
  return float(std::max(0, 10 - k)) * 0.01f;
}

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
  // On one schedule of game time from the start, so the waits add up exactly however the
  // frames fall; a wait of nothing still lasts until the next frame.
  const Time& time = engine().time();
  const float start = time.time;
  float at = timeSmooth;
  // One named awaiter, waited on again and again (a temporary one per wait trips GCC 12).
  const WaitUntil due{[&time, start, &at] { return time.time - start >= at - 1e-4f; }};
  co_await due;
  for (int k = 0; k < int(coinChild.size()); ++k) {
    if (GameObject* coin = coinChild[size_t(k)].get()) coin->SetActive(true);
    const float wait = DelayAfterCoin(k);
    if (wait > 0) {
      at += wait;
      co_await due;
    } else {
      co_await NextFrame{};
      at = time.time - start;
    }
  }
  at += timeSmooth;
  co_await due;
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
