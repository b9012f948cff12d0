#pragma once
// What the cleansing and moisturising tools ask of the face: the cream dots the bottle and
// the moisturiser brush put on, the foam layer the sponge wipes off and the dull layer the
// moisturiser takes away. The restore of a resumed level calls ForceFinish.
namespace rp {

// One dot of cleanser on the face.
class IPosFoamCleanser {
 public:
  virtual ~IPosFoamCleanser() = default;
  // The bottle's cream lands: the dot shows, its hint goes.
  virtual void Cream() = 0;
  // Whether the dot has had its cream.
  virtual bool Creamed() const = 0;
};

// The foam over the face.
class ICleanserBubble {
 public:
  virtual ~ICleanserBubble() = default;
  // The foam has been and gone.
  virtual void ForceFinish() = 0;
};

// One dot of moisturiser on the face.
class IPosMoiture {
 public:
  virtual ~IPosMoiture() = default;
  // The brush has dabbed it: the dot shows, its hint goes.
  virtual void Cream() = 0;
  virtual bool Creamed() const = 0;
  // The cream has been massaged in: the dot leaves the face.
  virtual void ForceFinish() = 0;
};

// What the moisturiser takes away (the dry, dull look).
class IFaceAfterMoiture {
 public:
  virtual ~IFaceAfterMoiture() = default;
  virtual void ForceFinish() = 0;
};

}  // namespace rp
