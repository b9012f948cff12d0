#pragma once
// What the shaving family asks of the beard when a resumed level finishes its shave at once.
namespace rp {

// The stubble and the shaving foam over it.
class IBeard {
 public:
  virtual ~IBeard() = default;
  // Shows the face shaved: stubble and foam gone.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
