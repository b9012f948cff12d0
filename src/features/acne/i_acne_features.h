#pragma once
// What the acne family asks of its features when a resumed level finishes
// their actions at once. Each call brings the feature to its finished look immediately.
namespace rp {

// One pimple.
class IAcne {
 public:
  virtual ~IAcne() = default;
  // Takes the pimple off the face.
  virtual void Hide() = 0;
};

// The face layer that shows the acne stage of the skin.
class IAcneParent {
 public:
  virtual ~IAcneParent() = default;
  // Shows the skin as it is once every pimple is gone.
  virtual void ForceFinish() = 0;
};

// The blackheads on the nose.
class IBlackNose {
 public:
  virtual ~IBlackNose() = default;
  // Shows the nose as it is after the nose strip.
  virtual void TreatMent() = 0;
};

// One nose hair.
class INoseHair {
 public:
  virtual ~INoseHair() = default;
  // Shows the hair trimmed.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
