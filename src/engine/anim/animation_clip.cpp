/*
 * Finds the two keys around a moment and the eased fraction between them; the keys must not be
 * empty, and the result points into them.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace rp {

AnimationClip::Span AnimationClip::Locate(const std::vector<Key>& keys, float time) {
  auto later = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (later == keys.begin()) return {&keys.front(), &keys.front(), 0};
  if (later == keys.end()) return {&keys.back(), &keys.back(), 0};
  const Key& a = *(later - 1);
  const Key& b = *later;
  const float gap = b.time - a.time;
  float f = gap > 0 ? (time - a.time) / gap : 1;
  switch (a.curve) {
    case Curve::Step: f = 0; break;
    // Slow at both ends: a quarter of the way, f = 0.25, becomes about 0.15.
    case Curve::Smooth: f = 0.5f - 0.5f * std::cos(f * kPi); break;
    case Curve::Linear: break;
  }
  return {&a, &b, f};
}

}  // namespace rp
