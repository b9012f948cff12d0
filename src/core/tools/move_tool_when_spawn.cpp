/*
 * Tweens the owning tool to the camera's tool-enable point and hands the callback to GuardedBy, so
 * a removed tool never reports arrival.
 */
#include "core/tools/move_tool_when_spawn.h"

#include "core/character/camera_handle.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"

namespace rp {

void MoveToolWhenSpawn::MoveWhenSpawn(std::function<void()> doneMoveSpawn) {
  // Read once at the start; later camera moves don't redirect the flight.
  Vec2 target = CameraHandle::PosMoveToEnableTool();
  engine()
      .tweens()
      .Move(ToolRootOf(*this).transform(), Vec3{target.x, target.y, 0}, timeMove)
      .OnComplete(GuardedBy(*this, std::move(doneMoveSpawn)));
}

}  // namespace rp
