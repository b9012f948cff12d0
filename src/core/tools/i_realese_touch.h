#pragma once
// A tool's reaction to the finger lifting (paint tools test their progress then).
namespace rp {

class IRealeseTouch {
 public:
  virtual ~IRealeseTouch() = default;
  // The finger that was working the tool has been lifted.
  virtual void OnReleaseTouch() = 0;
};

}  // namespace rp
