#pragma once
// MoveToolWhenSpawn: a tool's fly-in, from where it was created to the camera's tool-enable
// point (z = 0), with the tween library's default ease. It drives the tool it belongs to
// (the nearest Tool at or above it), so it may sit on the tool's root or on a child.
#include "core/tools/i_move_tool_spawn.h"
#include "engine/component.h"

namespace rp {

class MoveToolWhenSpawn : public Component, public IMoveToolSpawn {
 public:
  float timeMove = 0.75f;  // seconds

  // Starts the fly-in; `doneMoveSpawn` runs once on arrival, unless the tool went first.
  void MoveWhenSpawn(std::function<void()> doneMoveSpawn) override;
};

}  // namespace rp
