/*
 * Owns the running tweens and steps them in Update. The factory methods build a tween, store it in
 * tweens_ and return a weak handle; the kill methods go through KillWhere to stop or complete the
 * stored ones that match. Callbacks may add or kill tweens during either loop, so depth_ holds
 * back erasing until the outermost loop has ended, and Compact then removes finished tweens and
 * those taken over by a sequence.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/transform.h"
#include "engine/tween/value_tween.h"

namespace rp {

TweenManager::TweenManager() { tweens_.reserve(256); }

TweenManager::~TweenManager() = default;

void TweenManager::Update(float dt, float unscaledDt) {
  ++depth_;
  // Tweens added by callbacks land past `n` and wait for the next frame. Finished ones are
  // dropped afterwards, only when there are any (a steady frame touches each tween once).
  const size_t n = tweens_.size();
  bool stale = false;
  for (size_t i = 0; i < n; ++i) {
    // The raw pointer survives a callback that makes tweens_ grow, because only the shared_ptr
    // entries move.
    Tween* t = tweens_[i].get();
    // Children of a sequence are driven by its clock; stepping them here too would play them
    // twice.
    if (t->finished() || t->inSequence()) {
      stale = true;
      continue;
    }
    if (!t->LinksAlive()) {
      t->Kill();
      stale = true;
      continue;
    }
    t->Advance(t->unscaled() ? unscaledDt : dt);
    stale |= t->finished();
  }
  --depth_;
  if (stale) Compact();
}

void TweenManager::Compact() {
  // Erasing inside a nested call would shift entries under the index loop that is still running
  // further up.
  if (depth_ > 0) return;
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished() || t->inSequence(); });
}

// The handle is made before the move below, which empties `tween`. A tween meant for a sequence
// also lands here first and must be handed over before it begins.
TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween, const LifeToken* owner) {
  TweenHandle handle(tween);
  if (owner) handle.SetLink(*owner);
  tweens_.push_back(std::move(tween));
  return handle;
}

TweenHandle TweenManager::Move(Transform& t, Vec3 to, float duration) {
  return Add(std::make_shared<TransformTween>(t, TransformChannel::Position, to, duration), nullptr);
}

TweenHandle TweenManager::MoveX(Transform& t, float x, float duration) {
  // The zeros for Y and Z are never written, since the mask makes Apply keep the current values.
  return Add(std::make_shared<TransformTween>(t, TransformChannel::Position, Vec3{x, 0, 0}, duration, kAxisX),
             nullptr);
}

TweenHandle TweenManager::MoveY(Transform& t, float y, float duration) {
  return Add(std::make_shared<TransformTween>(t, TransformChannel::Position, Vec3{0, y, 0}, duration, kAxisY),
             nullptr);
}

TweenHandle TweenManager::LocalMove(Transform& t, Vec3 to, float duration) {
  return Add(std::make_shared<TransformTween>(t, TransformChannel::LocalPosition, to, duration), nullptr);
}

TweenHandle TweenManager::LocalMoveX(Transform& t, float x, float duration) {
  return Add(
      std::make_shared<TransformTween>(t, TransformChannel::LocalPosition, Vec3{x, 0, 0}, duration, kAxisX),
      nullptr);
}

TweenHandle TweenManager::LocalMoveY(Transform& t, float y, float duration) {
  return Add(
      std::make_shared<TransformTween>(t, TransformChannel::LocalPosition, Vec3{0, y, 0}, duration, kAxisY),
      nullptr);
}

TweenHandle TweenManager::Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return Add(std::make_shared<TransformTween>(t, TransformChannel::Rotation, euler, duration, kAxisAll, mode),
             nullptr);
}

TweenHandle TweenManager::LocalRotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return Add(
      std::make_shared<TransformTween>(t, TransformChannel::LocalRotation, euler, duration, kAxisAll, mode),
      nullptr);
}

TweenHandle TweenManager::Scale(Transform& t, Vec3 to, float duration) {
  return Add(std::make_shared<TransformTween>(t, TransformChannel::LocalScale, to, duration), nullptr);
}

// type_identity_t keeps `to` out of deducing T, so the argument may be of a type that merely
// converts to T.
template <class T>
TweenHandle TweenManager::Value(const void* key, std::function<T()> getter, std::function<void(T)> setter,
                                std::type_identity_t<T> to, float duration, const LifeToken* owner) {
  return Add(std::make_shared<ValueTween<T>>(key, std::move(getter), std::move(setter), to, duration), owner);
}

// The template body is visible only in this file, so a further value type used elsewhere needs its
// own instantiation here.
template TweenHandle TweenManager::Value<float>(const void*, std::function<float()>, std::function<void(float)>,
                                                float, float, const LifeToken*);
template TweenHandle TweenManager::Value<Vec2>(const void*, std::function<Vec2()>, std::function<void(Vec2)>,
                                               Vec2, float, const LifeToken*);
template TweenHandle TweenManager::Value<Vec3>(const void*, std::function<Vec3()>, std::function<void(Vec3)>,
                                               Vec3, float, const LifeToken*);
template TweenHandle TweenManager::Value<Color>(const void*, std::function<Color()>, std::function<void(Color)>,
                                                Color, float, const LifeToken*);

TweenHandle TweenManager::Delay(float seconds) { return Add(std::make_shared<Tween>(seconds), nullptr); }

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> fn, const LifeToken* owner) {
  TweenHandle handle = Delay(seconds).OnComplete(std::move(fn));
  if (owner) handle.SetLink(*owner);
  return handle;
}

SequenceHandle TweenManager::Sequence(const LifeToken* owner) {
  // Inside this class the plain name Sequence means the method, hence the rp:: prefix.
  auto seq = std::make_shared<rp::Sequence>();
  SequenceHandle handle(seq);
  if (owner) handle.SetLink(*owner);
  tweens_.push_back(std::move(seq));
  return handle;
}

template <class Match>
void TweenManager::KillWhere(Match&& match, bool complete) {
  ++depth_;
  // Only tweens that exist now: ones made by the completions below live on.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (t->finished() || t->inSequence() || !match(*t)) continue;
    // Complete would write end values, so a tween whose object is gone is killed instead.
    if (complete && t->LinksAlive())
      t->Complete();
    else
      t->Kill();
  }
  --depth_;
  Compact();
}

void TweenManager::Kill(const void* target, bool complete) {
  if (!target) return;
  // A sequence also answers for the keys of its children, so one match stops or completes it as a
  // whole.
  KillWhere([target](const Tween& t) { return t.Targets(target); }, complete);
}

void TweenManager::KillById(std::string_view id, bool complete) {
  KillWhere([id](const Tween& t) { return t.id() == id; }, complete);
}

void TweenManager::KillAll(bool complete) {
  KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
  // Finished entries can stay in tweens_ until the next Compact, so they are filtered out here.
  for (auto& t : tweens_)
    if (!t->finished() && !t->inSequence() && t->LinksAlive() && t->Targets(target)) return true;
  return false;
}

size_t TweenManager::activeCount() const {
  size_t n = 0;
  for (auto& t : tweens_)
    if (!t->finished() && !t->inSequence() && t->LinksAlive()) ++n;
  return n;
}

}  // namespace rp
