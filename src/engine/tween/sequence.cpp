/*
 * Plays child tweens on one shared timeline. Add collects children, Layout turns their placement
 * into start and end times, and Begin fixes those times and sorts two index lists by them. Render
 * maps the old and new time to a loop and a play head, then walks the head through Forward or
 * Backward, which show children by calling Goto on them. The side kept per entry records what was
 * last shown, so a child already passed is not delivered again.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/log.h"

namespace rp {

namespace {

// Time a child takes on the timeline after its delay; forever-looping children play once.
float Span(Tween& t, int loops) { return loops < 0 ? t.LoopDuration() : t.ActiveDuration(); }

}  // namespace

Sequence::Sequence() : Tween(0) {}

bool Sequence::Add(std::shared_ptr<Tween> child, Place place, float at) {
  if (!child || finished()) return false;
  // Begin builds index lists over entries_ and Forward holds references into it, so it must not
  // grow while callbacks run.
  if (begun()) {
    Log().warn("tween sequence: cannot add a tween once the sequence has started");
    return false;
  }
  if (child->inSequence_ || child->begun_ || child->finished()) {
    Log().warn("tween sequence: cannot add a tween that already runs or sits in a sequence");
    return false;
  }
  if (child->Contains(this)) {
    Log().warn("tween sequence: cannot add a sequence to itself");
    return false;
  }
  child->inSequence_ = true;
  entries_.push_back({std::move(child), place, std::max(0.0f, at)});
  return true;
}

float Sequence::LoopDuration() {
  if (!begun()) Layout();
  return length_;
}

bool Sequence::Targets(const void* key) const {
  if (Tween::Targets(key)) return true;
  for (auto& e : entries_)
    if (e.tween->Targets(key)) return true;
  return false;
}

bool Sequence::LinksAlive() const {
  if (!Tween::LinksAlive()) return false;
  for (auto& e : entries_)
    if (!e.tween->finished() && !e.tween->LinksAlive()) return false;
  return true;
}

bool Sequence::Contains(const Tween* other) const {
  if (other == this) return true;
  for (auto& e : entries_)
    if (e.tween->Contains(other)) return true;
  return false;
}

void Sequence::Layout() {
  float length = 0, lastAt = 0;
  for (auto& e : entries_) {
    Tween& t = *e.tween;
    // lastAt leaves out the delay: after appending a child with delay 0.3 and length 0.2, a joined
    // one of length 0.2 starts at 0, while the next appended one starts at 0.5.
    float at = e.place == Place::Append ? length : e.place == Place::Join ? lastAt : e.at;
    lastAt = at;
    e.start = at + t.delay_;
    e.end = e.start + Span(t, t.loops_);
    length = std::max(length, e.end);
  }
  length_ = length;
}

void Sequence::Begin() {
  Layout();
  byStart_.resize(entries_.size());
  std::iota(byStart_.begin(), byStart_.end(), 0u);
  byEnd_ = byStart_;
  std::stable_sort(byStart_.begin(), byStart_.end(),
                   [&](uint32_t a, uint32_t b) { return entries_[a].start < entries_[b].start; });
  // Ties keep the order of adding, so a zero-length callback appended behind a child that ends at
  // 0.2 also completes behind it.
  std::stable_sort(byEnd_.begin(), byEnd_.end(),
                   [&](uint32_t a, uint32_t b) { return entries_[a].end < entries_[b].end; });
}

bool Sequence::Backwards(long loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }

Sequence::Spot Sequence::Locate(float u) const {
  const float d = length_;
  if (d <= 0 || u <= 0) return {0, 0};
  // With d = 2, u = 4 is the end of loop 1, not the start of loop 2, so end values are still
  // reached; u = 2.5 in yoyo gives loop 1, f 0.5 and head 1.5.
  long loop = std::max(0L, long(std::ceil(u / d)) - 1);
  if (loops_ > 0) loop = std::min(loop, long(loops_ - 1));
  const float f = std::clamp(u - float(loop) * d, 0.0f, d);
  return {loop, Backwards(loop) ? d - f : f};
}

void Sequence::Render(float u) {
  Spot a = Locate(lastU_);
  const Spot b = Locate(u);
  lastU_ = u;
  if (a.loop == b.loop) {
    MoveHead(a.head, b.head);
    return;
  }
  const bool restart = loopType_ == LoopType::Restart;
  // A jump from loop 0 to 10 sets a.loop to 8, so the head walks only three passes and the
  // OnComplete calls of the skipped loops are dropped.
  if (b.loop > a.loop) {
    // Whole loops one frame cannot show are skipped (an even count, so yoyo stays in step).
    if (b.loop - a.loop > 3) a.loop += (b.loop - a.loop - 2) / 2 * 2;
    MoveHead(a.head, LoopEnd(a.loop));
    for (long k = a.loop + 1; k <= b.loop && !killed_; ++k) {
      // Forward ignores children marked After, so without this reset a restarted loop would show
      // nothing.
      if (restart) SetSides(false);
      MoveHead(LoopStart(k), k == b.loop ? b.head : LoopEnd(k));
    }
  } else {
    if (a.loop - b.loop > 3) a.loop -= (a.loop - b.loop - 2) / 2 * 2;
    MoveHead(a.head, LoopStart(a.loop));
    for (long k = a.loop - 1; k >= b.loop && !killed_; --k) {
      if (restart) SetSides(true);
      MoveHead(LoopEnd(k), k == b.loop ? b.head : LoopStart(k));
    }
  }
}

void Sequence::Reposition(bool atEnd) {
  SetSides(atEnd);
  lastU_ = atEnd ? Span(*this, loops_) : 0;
}

void Sequence::SetSides(bool atEnd) {
  for (auto& e : entries_) {
    e.side = atEnd ? Side::After : Side::Before;
    e.tween->Reposition(atEnd);
  }
}

void Sequence::MoveHead(float from, float to) {
  if (killed_) return;
  if (to >= from)
    Forward(to);
  else
    Backward(to);
}

void Sequence::Forward(float head) {
  // Children the head passed, in the order they end: end value, then OnComplete.
  for (uint32_t i : byEnd_) {
    Entry& e = entries_[i];
    if (e.side == Side::After || e.end > head) continue;
    e.side = Side::After;
    if (!Show(e, e.end - e.start)) return;
    if (!e.tween->finished()) {
      // Goto and FireComplete leave completed_ unset, which lets the child play again in the next
      // loop.
      e.tween->FireComplete();
      if (killed_) return;
    }
  }
  for (uint32_t i : byStart_) {
    Entry& e = entries_[i];
    if (e.side == Side::After || e.start > head || head >= e.end) continue;
    e.side = Side::Inside;
    if (!Show(e, head - e.start)) return;
  }
}

void Sequence::Backward(float head) {
  // Playing backwards (yoyo) shows start values; callbacks only fire going forwards.
  for (auto it = byStart_.rbegin(); it != byStart_.rend(); ++it) {
    // Latest start first: when several children drive one target, the earliest writes last and its
    // start value stays.
    Entry& e = entries_[*it];
    if (e.side == Side::Before || head > e.start) continue;
    e.side = Side::Before;
    if (!Show(e, 0)) return;
  }
  for (auto it = byStart_.rbegin(); it != byStart_.rend(); ++it) {
    Entry& e = entries_[*it];
    if (e.side == Side::Before || head <= e.start || head >= e.end) continue;
    e.side = Side::Inside;
    if (!Show(e, head - e.start)) return;
  }
}

bool Sequence::Show(Entry& e, float local) {
  Tween& t = *e.tween;
  if (t.finished()) return true;  // killed or completed through its own handle: the others play on
  // Checked before Goto, which could write to an object that is gone; one dead link ends the whole
  // sequence.
  if (!t.LinksAlive()) {
    killed_ = true;
    return false;
  }
  t.Goto(local);
  return !killed_;
}

}  // namespace rp
