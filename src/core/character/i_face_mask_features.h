#pragma once
// What the character asks of the face-mask and eye-patch features when a resumed level
// finishes their actions at once.
namespace rp {

// The skin mask laid on the face.
class ISkinMask {
 public:
  virtual ~ISkinMask() = default;
  // Shows the mask peeled off.
  virtual void ForceFinish() = 0;
};

// The face layer that shows the skin after the mask.
class IFaceAfterSkinMask {
 public:
  virtual ~IFaceAfterSkinMask() = default;
  // Shows the skin as the mask leaves it.
  virtual void ForceFinish() = 0;
};

// One dark circle under an eye.
class IEyeDark {
 public:
  virtual ~IEyeDark() = default;
  // Shows the circle treated by the eye patch.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
