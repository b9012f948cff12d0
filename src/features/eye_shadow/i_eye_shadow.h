#pragma once
// IEyeShadow: one eye's shadow as the eye-shadow coordinator drives it, stroke by stroke.
namespace rp {

class IEyeShadow {
 public:
  virtual ~IEyeShadow() = default;
  // Hands layer `_step` to the paint surface and, a moment later, shows it and its hint.
  virtual void ScratchNewStep(int _step) = 0;
  // The stroke is painted: its hint goes.
  virtual void DoneStep() = 0;
  // Lays the glitter of pick `_id` on the eye in place of its last stroke.
  virtual void SpawnPurl(int _id) = 0;
};

}  // namespace rp
