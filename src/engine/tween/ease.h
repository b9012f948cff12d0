#pragma once
// The easing curves a tween can follow: plain functions of progress t in [0,1], picked by
// enum in code or by name in templates ("OutBack").
#include <optional>
#include <string_view>

namespace rp {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
inline constexpr int kEaseCount = int(Ease::InOutBounce) + 1;

// Eased progress for t in [0,1]: exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween
// always lands on its end value; Back and Elastic overshoot in between.
float EvaluateEase(Ease ease, float t);

// The ease named as in the enum ("OutBack"); nullopt for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace rp
