#pragma once
// One animation, driven by the TweenManager or by the Sequence that owns it. What it shows
// at any moment is a pure function of its progress: the base class turns time into
// progress (delay, loops, yoyo, ease) and fires OnUpdate/OnComplete; a subclass says what
// progress does to its target in Apply. A bare Tween is a pause: time passes, nothing moves.
// Invariants: start values are captured once, when the delay is over (Begin); the end value
// is delivered exactly once, even when one frame skips past the end.
#include <functional>
#include <memory>
#include <string>

#include "engine/ref.h"
#include "engine/tween/ease.h"

namespace rp {

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // every other loop runs backwards
};

class Tween {
 public:
  explicit Tween(float duration);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween();

  // Length of one loop, without the delay.
  virtual float LoopDuration() { return duration_; }
  // Loops included, delay excluded; infinite when looping forever.
  float ActiveDuration();
  // True when this tween (or one inside it) animates `key`; Kill(target) uses it.
  virtual bool Targets(const void* key) const { return key && key == target_; }
  // False once an object this tween is tied to is gone; the tween then dies silently.
  virtual bool LinksAlive() const;
  // True when `other` is this tween or nested inside it.
  virtual bool Contains(const Tween* other) const { return other == this; }

  // Completed or killed: the tween will not run again.
  bool finished() const { return killed_ || completed_; }
  bool begun() const { return begun_; }
  bool unscaled() const { return unscaled_; }
  bool inSequence() const { return inSequence_; }
  const std::string& id() const { return id_; }

  // Moves the clock by dt seconds; completes the tween when its time is up.
  void Advance(float dt);
  // Jumps to the end (of the current loop when looping forever): end values, then
  // OnComplete, once. Asked for from inside this tween's own callbacks, it happens as
  // soon as they return.
  void Complete();
  // Stops the tween where it stands, without callbacks.
  void Kill() { killed_ = true; }

  // Ties the tween to the object watched by the token: when that object is gone the
  // tween dies without calling anything.
  void TieTargetTo(const LifeToken& token);

 protected:
  // The key Kill(target) matches (a Transform*, a UI element, any stable address).
  void SetTargetKey(const void* key) { target_ = key; }
  // Captures start values; called once, when the tween first leaves its delay.
  virtual void Begin() {}
  // Shows the state `u` seconds after the delay (loops included, 0 <= u <= ActiveDuration).
  virtual void Render(float u);
  // Shows eased progress `e` (0 = start value, 1 = end value; may overshoot in between).
  virtual void Apply(float /*e*/) {}
  // Forgets what a nested sequence has delivered, as if it stood at its start (atEnd
  // false) or had just run to its end; a parent sequence calls it when it restarts a loop.
  virtual void Reposition(bool /*atEnd*/) {}

  // Starts if needed, shows the state at `u`, then OnUpdate.
  void Goto(float u);
  void FireComplete();
  // Progress within the loop that `u` falls in, after yoyo; the end of a loop belongs to it.
  float LoopProgress(float u);

 private:
  friend class Sequence;
  template <class>
  friend class TweenHandleBase;

  float duration_;
  float delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;  // -1: forever
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  std::string id_;
  const void* target_ = nullptr;
  std::weak_ptr<const void> targetLife_;
  std::weak_ptr<const void> link_;
  bool hasTargetLife_ = false;
  bool hasLink_ = false;

  float elapsed_ = 0;  // seconds since the tween was added, delay included
  bool begun_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool inSequence_ = false;
  bool busy_ = false;               // inside Advance/Complete: a Complete must wait
  bool completeRequested_ = false;  // a Complete asked for while busy
};

}  // namespace rp
