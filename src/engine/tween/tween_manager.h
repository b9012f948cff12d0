#pragma once
// Owns and advances every tween of the engine, once a frame after LateUpdate. Tweens made
// before the manager's update in a frame get that frame's step; tweens made from inside a
// tween callback start on the next frame. Callbacks may make, kill or complete tweens at
// any time, the completing one included: tweens are only removed once no callback runs.
// A steady set of tweens updates without allocating.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween/sequence_handle.h"
#include "engine/tween/transform_tween.h"
#include "engine/tween/tween_handle.h"

namespace rp {

class Transform;

class TweenManager {
 public:
  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // Advances every live tween; unscaled tweens use unscaledDt.
  void Update(float dt, float unscaledDt);

  // World position. Start values are read when the tween starts (after its delay).
  TweenHandle Move(Transform& t, Vec3 to, float duration);
  TweenHandle MoveX(Transform& t, float x, float duration);
  TweenHandle MoveY(Transform& t, float y, float duration);
  TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
  TweenHandle LocalMoveX(Transform& t, float x, float duration);
  TweenHandle LocalMoveY(Transform& t, float y, float duration);
  // World rotation to Euler angles in degrees.
  TweenHandle Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  TweenHandle LocalRotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  // Local scale.
  TweenHandle Scale(Transform& t, Vec3 to, float duration);
  TweenHandle Scale(Transform& t, float uniform, float duration) { return Scale(t, Vec3{uniform, uniform, uniform}, duration); }

  // Any float, Vec2, Vec3 or Color reached through a getter (read at the start) and a
  // setter. `key` is what Kill(target) finds it by; with an owner token the tween dies
  // silently with the owner, so the setter never reaches a destroyed object.
  template <class T>
  TweenHandle Value(const void* key, std::function<T()> getter, std::function<void(T)> setter,
                    std::type_identity_t<T> to, float duration, const LifeToken* owner = nullptr);

  // A pause of `seconds`; chain OnComplete on it.
  TweenHandle Delay(float seconds);
  // Calls fn after `seconds` of game time (unless the owner is gone by then).
  TweenHandle DelayedCall(float seconds, std::function<void()> fn, const LifeToken* owner = nullptr);
  // An empty timeline to Append/Join/Insert into.
  SequenceHandle Sequence(const LifeToken* owner = nullptr);

  // Kills every tween animating `target` (sequences holding one included); with complete,
  // each jumps to its end and calls OnComplete first.
  void Kill(const void* target, bool complete = false);
  void KillById(std::string_view id, bool complete = false);
  void KillAll(bool complete = false);
  // True while some live tween animates `target`.
  bool IsTweening(const void* target) const;
  // Live tweens at the top level (children of sequences are counted in their sequence).
  size_t activeCount() const;

 private:
  TweenHandle Add(std::shared_ptr<Tween> tween, const LifeToken* owner);
  template <class Match>
  void KillWhere(Match&& match, bool complete);
  // Drops finished tweens unless a callback is running (the running one must survive it).
  void Compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  int depth_ = 0;  // nesting of Update/Kill calls that can run callbacks
};

}  // namespace rp
