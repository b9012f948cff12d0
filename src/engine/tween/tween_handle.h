#pragma once
// Handles to tweens, for chaining settings after creation:
//   tweens.Move(t, {1, 2, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
// A handle holds no ownership: once the tween has finished or been killed, every call on
// it does nothing, so a stale handle never dangles. The TweenManager owns the tweens.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace rp {

// The settings every tween handle offers; Self is the handle type, so chains keep it.
template <class Self>
class TweenHandleBase {
 public:
  Self& SetEase(Ease e) { return Set([&](Tween& t) { t.ease_ = e; }); }
  // Seconds before the tween starts (and takes its start values).
  Self& SetDelay(float seconds) { return Set([&](Tween& t) { t.delay_ = seconds > 0 ? seconds : 0; }); }
  // Runs on real time, so it plays while the game is paused (time scale 0).
  Self& SetUnscaled(bool on = true) { return Set([&](Tween& t) { t.unscaled_ = on; }); }
  // Plays `loops` times (-1: forever); Yoyo plays every other loop backwards.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](Tween& t) {
      t.loops_ = loops;
      t.loopType_ = type;
    });
  }
  // Called once, after the end value has been delivered. It may start or kill tweens.
  Self& OnComplete(std::function<void()> fn) { return Set([&](Tween& t) { t.onComplete_ = std::move(fn); }); }
  // Called after every step the tween shows.
  Self& OnUpdate(std::function<void()> fn) { return Set([&](Tween& t) { t.onUpdate_ = std::move(fn); }); }
  // A name KillById finds it by.
  Self& SetId(std::string id) { return Set([&](Tween& t) { t.id_ = std::move(id); }); }
  // The key Kill(target) finds it by (a Transform tween has its transform already).
  Self& SetTarget(const void* key) { return Set([&](Tween& t) { t.target_ = key; }); }
  // Ties the tween to an owner: when the owner is gone the tween dies without callbacks.
  Self& SetLink(const LifeToken& owner) {
    return Set([&](Tween& t) {
      t.link_ = owner.Watch();
      t.hasLink_ = true;
    });
  }

  // Still going (not finished, not killed).
  bool active() const { return Live() != nullptr; }
  // Stops it where it stands, or (complete) jumps to the end and calls OnComplete.
  void Kill(bool complete = false) {
    if (Tween* t = Live()) complete ? t->Complete() : t->Kill();
  }

 protected:
  TweenHandleBase() = default;
  explicit TweenHandleBase(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  // The tween, or null once it is over (single-threaded: the manager keeps it alive meanwhile).
  Tween* Live() const {
    Tween* t = tween_.lock().get();
    return t && !t->finished() ? t : nullptr;
  }
  template <class F>
  Self& Set(F&& f) {
    if (Tween* t = Live()) f(*t);
    return static_cast<Self&>(*this);
  }

  std::weak_ptr<Tween> tween_;
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
 public:
  // An empty handle: every call does nothing.
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : TweenHandleBase(std::move(tween)) {}

 private:
  friend class SequenceHandle;
};

}  // namespace rp
