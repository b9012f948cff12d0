#pragma once
// ClaimCoinEffect: one burst of coins. Its coin pictures (inactive in the template) come
// out one by one, quicker and quicker: after 0.1 s the first, then 0.1 s, 0.09 s, ... down
// to a frame between the next ones, and 0.1 s after the last the counter counts the
// burst's coins up and the burst goes (the coins themselves fly on). All on game time, so
// a popup that pauses the game holds the burst between two coins.
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"

namespace rp {

class CoinPanel;
class GameObject;

class ClaimCoinEffect : public Component {
 public:
  static constexpr float timeSmooth = 0.1f;

  std::vector<Ref<GameObject>> coinChild;  // the coin pictures, in child order

  void Awake() override;
  void OnDestroy() override;

  // Runs the burst for `_value` coins of `panel`.
  void Play(CoinPanel& panel, int _value);

  // The wait after coin k comes out.
  static float DelayAfterCoin(int k);

 private:
  Routine Burst();

  Ref<CoinPanel> panel_;
  int value_ = 0;
  bool counted_ = true;
};

}  // namespace rp
