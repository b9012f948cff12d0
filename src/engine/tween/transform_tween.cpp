/*
 * Animates one property of a Transform from the value it has when the delay ends to a requested
 * one. Begin reads the start and picks the path, Apply blends along it and writes the result, and
 * channel_ selects the getter and setter. The transform is held by reference, so it must outlive
 * every Apply; the life token taken in the constructor lets LinksAlive tell when it is gone.
 */
#include "engine/tween/transform_tween.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/tween/tween_lerp.h"

namespace rp {

namespace {

// Difference b - a in degrees, brought into (-180, 180].
float ShortTurn(float a, float b) {
  // From 350 to 10, fmod gives -340 and the last correction makes it 20; -180 becomes 180, so a
  // half turn goes the positive way.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

bool IsRotation(TransformChannel c) {
  return c == TransformChannel::Rotation || c == TransformChannel::LocalRotation;
}

}  // namespace

TransformTween::TransformTween(Transform& transform, TransformChannel channel, Vec3 to, float duration,
                               uint8_t axes, RotateMode mode)
    : Tween(duration), transform_(transform), channel_(channel), to_(to), path_(to), axes_(axes), mode_(mode) {
  SetTargetKey(&transform);
  TieTargetTo(transform.gameObject().lifeToken());
}

void TransformTween::Begin() {
  from_ = Read();
  path_ = to_;
  if (IsRotation(channel_) && mode_ == RotateMode::Fast)
    path_ = {from_.x + ShortTurn(from_.x, to_.x), from_.y + ShortTurn(from_.y, to_.y),
             from_.z + ShortTurn(from_.z, to_.z)};
}

void TransformTween::Apply(float e) {
  // After a fast turn from 350 to 10 the path ends at 370, so the last step writes the requested
  // 10 instead.
  Vec3 v = e == 1 ? to_ : TweenLerp(from_, path_, e);
  if (axes_ != kAxisAll) {
    // Masked-out axes are read again at each step, so another tween can drive them at the same
    // time.
    Vec3 now = Read();
    if (!(axes_ & kAxisX)) v.x = now.x;
    if (!(axes_ & kAxisY)) v.y = now.y;
    if (!(axes_ & kAxisZ)) v.z = now.z;
  }
  Write(v);
}

Vec3 TransformTween::Read() const {
  switch (channel_) {
    case TransformChannel::Position: return transform_.position();
    case TransformChannel::LocalPosition: return transform_.localPosition();
    case TransformChannel::Rotation: return transform_.eulerAngles();
    case TransformChannel::LocalRotation: return transform_.localEulerAngles();
    case TransformChannel::LocalScale: return transform_.localScale();
  }
  return {};
}

void TransformTween::Write(Vec3 v) {
  switch (channel_) {
    case TransformChannel::Position: transform_.SetPosition(v); break;
    case TransformChannel::LocalPosition: transform_.SetLocalPosition(v); break;
    case TransformChannel::Rotation: transform_.SetEulerAngles(v); break;
    case TransformChannel::LocalRotation: transform_.SetLocalEulerAngles(v); break;
    case TransformChannel::LocalScale: transform_.SetLocalScale(v); break;
  }
}

}  // namespace rp
