#pragma once
// IEye: one eye as the lens tools see it. The eye-state coordinator lists every IEye of
// the character in hierarchy order; lens i goes to eye i.
namespace rp {

class IEye {
 public:
  virtual ~IEye() = default;
  // World x of the eye, where its lens is brought.
  virtual float GetPosX() const = 0;
  // The eye is the next lens's target: its hint shows and its trigger arms.
  virtual void Active() = 0;
  // A lens landed: the iris takes the picked lens, the hint and the trigger go off.
  virtual void Apply() = 0;
};

}  // namespace rp
