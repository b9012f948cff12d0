#pragma once
// Interpolation of the value types a tween can animate. Progress 0 and 1 give the start
// and end values bit for bit, so a finished tween leaves exactly the value asked for.
#include "engine/math.h"

namespace rp {

template <class T>
T TweenLerp(const T& from, const T& to, float e) {
  if (e == 0) return from;
  if (e == 1) return to;
  return T::Lerp(from, to, e);
}

template <>
inline float TweenLerp<float>(const float& from, const float& to, float e) {
  if (e == 0) return from;
  if (e == 1) return to;
  return Lerp(from, to, e);
}

}  // namespace rp
