#pragma once
// What other parts of the game ask of the hair: the character's restore of a resumed level
// (each call brings a state to its finished look at once) and the shower's water, which
// wets the hair it aims at. The hair goes from loose, to wet, to taped up under the hair
// band, to the hairstyle picked at the end; a long beard and long hair can be cut away
// piece by piece first.
namespace rp {

// One piece of beard or hair that the hair scissors cut off.
class IObjectCutted {
 public:
  virtual ~IObjectCutted() = default;
  // The piece falls: it tips over, drops off the bottom of the view and goes.
  virtual void Drop() = 0;
};

// The long beard and the long hair, in two groups of pieces.
class IHairBeard {
 public:
  virtual ~IHairBeard() = default;
  // Takes both groups off at once.
  virtual void ForceFinish() = 0;
};

// The wet look of the hair, over the loose hair.
class IHairWet {
 public:
  virtual ~IHairWet() = default;
  // The hair gets wet: its hint goes and the wet look fades in over `_time` seconds (at
  // once for 0).
  virtual void Appear(float _time) = 0;
  // Takes the wet look off (the hair is taped up).
  virtual void ForceFinish() = 0;
};

// The loose hair she arrives with.
class IHairDown {
 public:
  virtual ~IHairDown() = default;
  virtual void ForceFinish() = 0;
};

// The hair taped up under the band.
class IHairUp {
 public:
  virtual ~IHairUp() = default;
  // Shows the taped-up hair at once.
  virtual void ForceFinish() = 0;
};

// The hairstyle.
class IHair {
 public:
  virtual ~IHair() = default;
  // Hides the hair she arrived with.
  virtual void ForceFinish() = 0;
};

// The hair band on the head.
class ITape {
 public:
  virtual ~ITape() = default;
  // Shows the band in place (its hint goes).
  virtual void Active() = 0;
};

}  // namespace rp
