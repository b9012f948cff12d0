/*
 * Credits coins to the stored balance first and lets the number on screen catch up later. GetCoin
 * adds the amount to onTheirWay_ too, CountUp or ShowAtOnce takes it off again, and Update writes
 * the difference as text. A burst has to end in one of those two calls, once and with the amount
 * it was given, or the counter stays off by the rest.
 */
#include "ui/coins/coin_panel.h"

#include <string>

#include "core/flow/feedback_hook.h"
#include "core/save/user_data.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/template_builder.h"
#include "engine/tween.h"
#include "engine/ui/text.h"
#include "ui/coins/claim_coin_effect.h"

namespace rp {

void CoinPanel::GetCoin(Transform& posInstantiate, int value) {
  gameObject().SetActive(true);
  UserData::SetMONEY(engine(), UserData::MONEY(engine()) + value);
  // Rises with the balance, so the number does not jump: 200 stored plus 50 won shows 250 - 50 =
  // 200 until the count-up.
  onTheirWay_ += value;
  GameObject* parent = posMoney.get();
  if (!claimCoinPrefab || !parent) {
    Log().error("coin panel \"{}\": no burst template or counter point; the coins are shown at once",
                gameObject().name());
    CountUp(value);
    return;
  }
  GameObject* burst = nullptr;
  {
    TemplateBuilder builder(engine());
    burst = builder.Build(*claimCoinPrefab, &parent->transform());
    if (burst) {
      burst->transform().SetPosition(posInstantiate.position());
      burst->transform().SetRotation(Quat::Identity());
    }
    builder.Finish();
  }
  ClaimCoinEffect* effect = burst ? burst->GetComponent<ClaimCoinEffect>() : nullptr;
  if (!effect) {
    Log().error("{}: the burst has no ClaimCoinEffect; the coins are shown at once", claimCoinPrefab->source());
    if (burst) engine().scene().Destroy(burst);
    CountUp(value);
    return;
  }
  effect->Play(*this, value);
}

int CoinPanel::shownMoney() const { return UserData::MONEY(const_cast<CoinPanel*>(this)->engine()) - onTheirWay_; }

void CoinPanel::Update() {
  if (Text* label = textCoin.get()) label->text = std::to_string(shownMoney());
}

void CoinPanel::CountUp(int _value) {
  FeedbackHook::Of(engine()).PlaySoundEffect("collect_money");
  // The part of this burst counted so far; the tween runs it up to the whole.
  auto counted = std::make_shared<int>(0);
  Ref<CoinPanel> self(this);
  engine()
      .tweens()
      .Value<float>(
          counted.get(), [] { return 0.0f; },
          [self, counted](float v) {
            if (!self) return;
            const int now = int(v);
            // Takes off just the whole coins gained since the last update: at v = 12.7 with 10
            // counted, 2 come off. Overlapping bursts can therefore share onTheirWay_.
            self->onTheirWay_ -= now - *counted;
            *counted = now;
          },
          float(_value), kCountUpDuration, &lifeToken())
      .OnComplete([self, counted, _value] {
        if (!self) return;
        // Takes off what truncation left over, so the total removed is exactly _value.
        self->onTheirWay_ -= _value - *counted;
        *counted = _value;
      });
}

void CoinPanel::ShowAtOnce(int _value) { onTheirWay_ -= _value; }

}  // namespace rp
