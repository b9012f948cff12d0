#pragma once
// The fly-out of a tool, found by the tool among its own children when it is created.
#include <functional>

namespace rp {

class IMoveToolEnd {
 public:
  virtual ~IMoveToolEnd() = default;
  // Flies the tool back out and removes it; `doneMoveEndTool` (may be empty) runs when it
  // has arrived, just before the removal, never after the tool has been torn down.
  virtual void MoveWhenEndTool(std::function<void()> doneMoveEndTool) = 0;
};

}  // namespace rp
