#pragma once
// IGlass: the glasses she arrives with, as a resumed level's restore sees them.
namespace rp {

class IGlass {
 public:
  virtual ~IGlass() = default;
  // Takes the glasses off the face at once, without sound and without moving the level on.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
