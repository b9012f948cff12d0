#pragma once
// What the face-makeup family asks of its features when a resumed level finishes their
// actions at once. Each call brings the feature to its finished look immediately.
namespace rp {

// The face contour.
class IFaceContour {
 public:
  virtual ~IFaceContour() = default;
  // Shows the contour painted in full.
  virtual void ForceFinish() = 0;
};

// The nose contour and highlight.
class INose {
 public:
  virtual ~INose() = default;
  // Shows both nose layers painted in full.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
