#pragma once
// Tween manager: moves, rotations, scales, colours, fades and value tweens with eases,
// delays, unscaled updates, completion callbacks and kill-by-target.
namespace rp {

class TweenManager {
 public:
  // Advances every live tween; unscaled tweens use unscaledDt.
  void Update(float dt, float unscaledDt);
};

}  // namespace rp
