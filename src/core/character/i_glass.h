#pragma once
// What the character asks of the glasses when a resumed level finishes their action.
namespace rp {

class IGlass {
 public:
  virtual ~IGlass() = default;
  // Shows the glasses taken off.
  virtual void ForceFinish() = 0;
};

}  // namespace rp
