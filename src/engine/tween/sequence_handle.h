#pragma once
// Handle to a Sequence: builds its timeline, plus every setting of a tween handle.
//   auto s = tweens.Sequence();
//   s.Append(tweens.Move(t, a, 0.2f)).Join(tweens.Scale(t, 1.2f, 0.2f)).AppendInterval(0.1f)
//    .AppendCallback([] { ... });
// Build it in the frame it is created: a sequence takes no children once it has started.
#include <functional>
#include <memory>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_handle.h"

namespace rp {

class SequenceHandle : public TweenHandleBase<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Sequence> sequence)
      : TweenHandleBase(std::weak_ptr<Tween>(sequence.lock())), sequence_(std::move(sequence)) {}

  // After everything added so far.
  SequenceHandle& Append(const TweenHandle& child) { return Add(child.tween_, Sequence::Place::Append, 0); }
  // Alongside the child added last.
  SequenceHandle& Join(const TweenHandle& child) { return Add(child.tween_, Sequence::Place::Join, 0); }
  // At `seconds` from the sequence's start.
  SequenceHandle& Insert(float seconds, const TweenHandle& child) {
    return Add(child.tween_, Sequence::Place::Insert, seconds);
  }
  // A pause at the end.
  SequenceHandle& AppendInterval(float seconds) {
    return AddNew(std::make_shared<Tween>(seconds), Sequence::Place::Append, 0);
  }
  // A call at the end of everything added so far, made once when the play head gets there.
  SequenceHandle& AppendCallback(std::function<void()> fn) {
    auto call = std::make_shared<Tween>(0);
    TweenHandle(call).OnComplete(std::move(fn));
    return AddNew(std::move(call), Sequence::Place::Append, 0);
  }
  // The sequence as a plain tween handle (to nest it in another sequence).
  operator TweenHandle() const { return TweenHandle(tween_); }

 private:
  SequenceHandle& Add(const std::weak_ptr<Tween>& child, Sequence::Place place, float at) {
    if (auto s = sequence_.lock(); s && !s->finished())
      if (auto c = child.lock(); c && !c->finished()) s->Add(std::move(c), place, at);
    return *this;
  }
  SequenceHandle& AddNew(std::shared_ptr<Tween> child, Sequence::Place place, float at) {
    if (auto s = sequence_.lock(); s && !s->finished()) s->Add(std::move(child), place, at);
    return *this;
  }

  std::weak_ptr<Sequence> sequence_;
};

}  // namespace rp
