#pragma once
// Animates any value reached through a getter and a setter (a colour, an alpha, an anchored
// position). The getter is read once, when the tween starts; the setter gets every step.
// Whoever builds it names the kill target and, ideally, the owner whose end stops it.
#include <functional>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/tween/tween_lerp.h"

namespace rp {

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(const void* key, std::function<T()> getter, std::function<void(T)> setter, T to, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), from_(to), to_(to) {
    SetTargetKey(key);
  }

 private:
  void Begin() override {
    if (getter_) from_ = getter_();
  }
  void Apply(float e) override {
    if (setter_) setter_(TweenLerp(from_, to_, e));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T from_;
  T to_;
};

}  // namespace rp
