/*
 * Turns linear progress into eased progress by looking up one of tweeny's curves in a constant
 * table. The enum value is the row index, so evaluation needs no search, while lookup by name
 * scans the same rows and turns the index back into the enum. Neither function keeps state between
 * calls.
 */
#include "engine/tween/ease.h"

#include <tweeny.h>

namespace rp {

namespace {

using EaseFn = float (*)(float);

template <auto& Curve>
float Run(float t) {
  // Running from 0 to 1 makes the curve's value the eased progress itself.
  return Curve.run(t, 0.0f, 1.0f);
}

using E = tweeny::easing;

// Too few rows would still compile and leave a null fn at the table's end.
struct EaseEntry {
  std::string_view name;
  EaseFn fn;
};

// Indexed by Ease; the order must follow the enum.
constexpr EaseEntry kEases[kEaseCount] = {
    {"Linear", Run<E::linear>},
    {"InSine", Run<E::sinusoidalIn>},     {"OutSine", Run<E::sinusoidalOut>},
    {"InOutSine", Run<E::sinusoidalInOut>},
    {"InQuad", Run<E::quadraticIn>},      {"OutQuad", Run<E::quadraticOut>},
    {"InOutQuad", Run<E::quadraticInOut>},
    {"InCubic", Run<E::cubicIn>},         {"OutCubic", Run<E::cubicOut>},
    {"InOutCubic", Run<E::cubicInOut>},
    {"InQuart", Run<E::quarticIn>},       {"OutQuart", Run<E::quarticOut>},
    {"InOutQuart", Run<E::quarticInOut>},
    {"InQuint", Run<E::quinticIn>},       {"OutQuint", Run<E::quinticOut>},
    {"InOutQuint", Run<E::quinticInOut>},
    {"InExpo", Run<E::exponentialIn>},    {"OutExpo", Run<E::exponentialOut>},
    {"InOutExpo", Run<E::exponentialInOut>},
    {"InCirc", Run<E::circularIn>},       {"OutCirc", Run<E::circularOut>},
    {"InOutCirc", Run<E::circularInOut>},
    {"InBack", Run<E::backIn>},           {"OutBack", Run<E::backOut>},
    {"InOutBack", Run<E::backInOut>},
    {"InElastic", Run<E::elasticIn>},     {"OutElastic", Run<E::elasticOut>},
    {"InOutElastic", Run<E::elasticInOut>},
    {"InBounce", Run<E::bounceIn>},       {"OutBounce", Run<E::bounceOut>},
    {"InOutBounce", Run<E::bounceInOut>},
};

}  // namespace

float EvaluateEase(Ease ease, float t) {
  // The exponential curves never quite reach their ends; pin them so nothing jitters there.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  int i = int(ease);
  // A value cast from outside the enum falls back to linear progress instead of reading past the
  // table.
  if (i < 0 || i >= kEaseCount) return t;
  return kEases[i].fn(t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (int i = 0; i < kEaseCount; ++i)
    if (kEases[i].name == name) return Ease(i);
  return std::nullopt;
}

}  // namespace rp
