#pragma once
// What the character asks of the contouring features when a resumed level finishes their
// actions at once.
namespace rp {

// The face contour shading.
class IFaceContour {
 public:
  virtual ~IFaceContour() = default;
  // Shows the contour laid.
  virtual void ForceFinish() = 0;
};

// The nose contour shading.
class INose {
 public:
  virtual ~INose() = default;
  // Shows the nose contour laid.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
