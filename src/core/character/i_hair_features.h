#pragma once
// What the character asks of the hair features when a resumed level finishes their actions
// at once.
namespace rp {

// The overgrown hair and beard trimmed by the scissors.
class IHairBeard {
 public:
  virtual ~IHairBeard() = default;
  // Shows them trimmed.
  virtual void ForceFinish() = 0;
};

// The hair wetted by the shower.
class IHairWet {
 public:
  virtual ~IHairWet() = default;
  // Shows the wet hair, fading in over `_time` seconds (0: at once).
  virtual void Appear(float _time) = 0;
  // Shows the hair as it is once the wet hair has been taped up.
  virtual void ForceFinish() = 0;
};

// The hair hanging down before it is taped.
class IHairDown {
 public:
  virtual ~IHairDown() = default;
  // Shows it gone (taped up).
  virtual void ForceFinish() = 0;
};

// The hair taped up.
class IHairUp {
 public:
  virtual ~IHairUp() = default;
  // Shows it in place.
  virtual void ForceFinish() = 0;
};

// The tape that holds the hair up.
class ITape {
 public:
  virtual ~ITape() = default;
  // Shows the tape on.
  virtual void Active() = 0;
};

// The character's own hair.
class IHair {
 public:
  virtual ~IHair() = default;
  // Shows the hair as the tape leaves it.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
