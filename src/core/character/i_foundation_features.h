#pragma once
// What the character asks of the foundation features when a resumed level finishes their
// action at once.
namespace rp {

// One spot where the foundation is dotted on.
class IPosFoundation {
 public:
  virtual ~IPosFoundation() = default;
  // Shows the spot blended in.
  virtual void ForceFinish() = 0;
};

// The face layer that shows the finished foundation.
class IFaceAfterFoundation {
 public:
  virtual ~IFaceAfterFoundation() = default;
  // Shows the foundation laid.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
