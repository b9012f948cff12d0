#pragma once
// What the rest of the game asks of the face-mask features: the character's restore of a
// resumed level (each call brings a feature to its finished look at once) and the patch
// tool's work on a dark circle.
namespace rp {

class Transform;

// The sheet mask's layers on the face (the wet cream and the dried mask).
class ISkinMask {
 public:
  virtual ~ISkinMask() = default;
  // The mask has been and gone: its layers leave the face.
  virtual void ForceFinish() = 0;
};

// What the sheet mask takes off the face (the dull skin under it).
class IFaceAfterSkinMask {
 public:
  virtual ~IFaceAfterSkinMask() = default;
  virtual void ForceFinish() = 0;
};

// One dark circle under an eye, which an eye patch lightens.
class IEyeDark {
 public:
  virtual ~IEyeDark() = default;
  // The patch is on its way: the hint shows and the circle takes a patch.
  virtual void Active() = 0;
  // The patch is on: the circle fades under it and the used patch is left to peel.
  virtual void TreatMent() = 0;
  // World x of the circle.
  virtual float GetPosX() const = 0;
  // The circle is gone, patch and all.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
