#pragma once
// Moves, rotates or scales one Transform. The transform is the tween's kill target, and the
// tween dies silently with the transform's GameObject.
#include <cstdint>

#include "engine/math.h"
#include "engine/tween/tween.h"

namespace rp {

class Transform;

// Which property of the transform a TransformTween drives.
enum class TransformChannel { Position, LocalPosition, Rotation, LocalRotation, LocalScale };

// How a rotation reaches its Euler angles.
enum class RotateMode {
  Fast,       // the short way round on every axis (350 to 10 degrees turns 20 degrees)
  Beyond360,  // literally from the current angles to the given ones (0 to 720 spins twice)
};

// Axis masks: a tween may drive only some axes and leave the others as they are.
inline constexpr uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisAll = 7;

class TransformTween final : public Tween {
 public:
  // `to` is a position, Euler angles in degrees or a scale, as the channel says.
  TransformTween(Transform& transform, TransformChannel channel, Vec3 to, float duration,
                 uint8_t axes = kAxisAll, RotateMode mode = RotateMode::Fast);

 private:
  void Begin() override;
  void Apply(float e) override;
  Vec3 Read() const;
  void Write(Vec3 v);

  Transform& transform_;
  TransformChannel channel_;
  Vec3 from_{};
  Vec3 to_;      // as asked for; written as is at the end
  Vec3 path_{};  // where progress 1 lies on the way from from_ (differs from to_ for Fast turns)
  uint8_t axes_;
  RotateMode mode_;
};

}  // namespace rp
