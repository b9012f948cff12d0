#pragma once
// MoveToolEnd: a tool's fly-out, back to the tool box's spawn point (z = 0) with the tween
// library's default ease, then the tool's removal. It drives the tool it belongs to (the
// nearest Tool at or above it), so it may sit on the tool's root or on a child.
#include "core/tools/i_move_tool_end.h"
#include "engine/component.h"

namespace rp {

class MoveToolEnd : public Component, public IMoveToolEnd {
 public:
  float timeMove = 1.0f;  // seconds

  // Starts the fly-out; on arrival runs `doneMoveEndTool`, then destroys the tool's object.
  // Nothing runs once the tool has gone by other means.
  void MoveWhenEndTool(std::function<void()> doneMoveEndTool) override;
};

}  // namespace rp
