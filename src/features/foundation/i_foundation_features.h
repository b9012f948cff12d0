#pragma once
// What the foundation tools ask of the face: the points the bottle drops foundation on and
// the puff must touch, and the foundation layer the puff pats out. The restore of a resumed
// level calls ForceFinish.
#include <functional>

namespace rp {

// One point of the face that takes a drop of foundation.
class IPosFoundation {
 public:
  virtual ~IPosFoundation() = default;
  // The drop lands: it shows on the point, the hint goes.
  virtual void Cream() = 0;
  // Whether a drop has landed on the point.
  virtual bool Creamed() const = 0;
  // The foundation is done: the point leaves the face.
  virtual void ForceFinish() = 0;
};

// The foundation over the face.
class IFaceAfterFoundation {
 public:
  virtual ~IFaceAfterFoundation() = default;
  // The foundation shows in full and what it evens out goes.
  virtual void ForceFinish() = 0;
};

// A drop of foundation falling from the bottle.
class IWaterDrop {
 public:
  virtual ~IWaterDrop() = default;
  // Falls `distance` world units; `onLanded` runs on arrival.
  virtual void Shooting(float distance, std::function<void()> onLanded) = 0;
};

}  // namespace rp
