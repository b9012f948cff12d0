#pragma once
// What the character asks of the shaving features when a resumed level finishes their
// actions at once.
namespace rp {

// The stubble.
class IBeard {
 public:
  virtual ~IBeard() = default;
  // Shows the face clean-shaven.
  virtual void ForceFinish() = 0;
};

// One untidy eyebrow (the razor tidies it).
class IEyebrow {
 public:
  virtual ~IEyebrow() = default;
  // Shows the brow tidied.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
