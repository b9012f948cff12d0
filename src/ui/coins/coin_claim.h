#pragma once
// CoinClaim: one coin of a burst. When its picture first comes out it gathers at the
// burst's centre, brightens and swells, spreads back out to where the template placed it,
// then dives into the counter, shrinks back, gives a light tap and goes. The fade, the
// spread and the final shrink run on real time; the swell and the dive on game time.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class UiImage;

class CoinClaim : public Component {
 public:
  Ref<UiImage> icon;   // the coin's picture; this object's when left empty
  float endScale = 1;  // the picture's scale when it came out

  void OnEnable() override;

 private:
  void DiveIntoCounter();

  bool started_ = false;
};

}  // namespace rp
