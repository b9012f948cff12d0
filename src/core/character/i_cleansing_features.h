#pragma once
// What the character asks of the cleansing and moisturising features when a resumed level
// finishes their actions at once.
namespace rp {

// The cleanser's foam bubbles on the face.
class ICleanserBubble {
 public:
  virtual ~ICleanserBubble() = default;
  // Shows the face as it is once the foam has been washed off.
  virtual void ForceFinish() = 0;
};

// A spot where the cleanser is squeezed onto the face. The character only keeps the list;
// nothing of it is finished on resume (the foam's end state covers it).
class IPosFoamCleanser {
 public:
  virtual ~IPosFoamCleanser() = default;
};

// The face layer that shows the moisturiser worked in.
class IFaceAfterMoiture {
 public:
  virtual ~IFaceAfterMoiture() = default;
  // Shows the moisturised skin.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
