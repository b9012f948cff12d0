#pragma once
// CoinPanel: the coin counter at the top of the screen and the coin-gain effect. GetCoin
// credits the coins at once (the balance is stored and flushed in the same call, so
// nothing shown as won can be lost) and plays a burst of coins from where they were won
// into the counter; when the burst has landed, the number shown counts up to the balance
// over half a second. The counter shows the stored balance less what is still on its way,
// so a purchase during a count-up is shown at once and never undone, and bursts that
// overlap each add their own amount.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class Template;
class Text;
class Transform;

class CoinPanel : public Component {
 public:
  static constexpr float kCountUpDuration = 0.5f;

  Ref<GameObject> posMoney;                   // where the coins fly to, the counter
  std::shared_ptr<Template> claimCoinPrefab;  // one burst (ClaimCoinEffect)
  Ref<Text> textCoin;                         // the number shown

  // Credits `value` coins now and plays the burst from the world position of
  // `posInstantiate`.
  void GetCoin(Transform& posInstantiate, int value);

  // The number the counter shows.
  int shownMoney() const;

  void Update() override;

  // Called by a burst when its coins have landed: counts its coins up on the counter.
  void CountUp(int _value);
  // Called by a burst that goes before its coins landed: they are shown at once.
  void ShowAtOnce(int _value);

 private:
  int onTheirWay_ = 0;  // coins credited but not counted up on the counter yet
};

}  // namespace rp
