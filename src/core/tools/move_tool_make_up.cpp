/*
 * Turns the first touch into a tool position each frame. Update takes the grab offset once per
 * touch and moves the tool only after MayFollow has accepted a movement; from then on the tool
 * follows until ResetMove, which runs when no finger is down, a settings layer is open or the
 * component is enabled.
 */
#include "core/tools/move_tool_make_up.h"

#include <algorithm>

#include "common/fix_layer_setting.h"
#include "core/character/camera_handle.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/camera.h"

namespace rp {

void MoveToolMakeUp::ResetMove() {
  isSwiping = false;
  offset = {};
  posMouse = {};
  grabbed_ = false;
}

void MoveToolMakeUp::OnEnable() { ResetMove(); }

bool MoveToolMakeUp::MayFollow(Vec2 tool, Vec2 move) {
  const float left = CameraHandle::LimitLeftX(), right = CameraHandle::LimitRightX();
  const float under = CameraHandle::LimitUnderY(), up = CameraHandle::LimitUpY();
  const bool insideX = tool.x >= left && tool.x <= right;
  const bool insideY = tool.y >= under && tool.y <= up;
  if (insideX && insideY) return true;
  // Each axis must pass by itself: with x limits -2 to 2 and the tool at x = 3, a leftward move
  // passes and a rightward one fails, whatever y does.
  const bool horizontal = (move.x >= 0 && tool.x < left) || (move.x < 0 && tool.x > right) || insideX;
  if (!horizontal) return false;
  return (move.y >= 0 && tool.y < under) || (move.y < 0 && tool.y > up) || insideY;
}

void MoveToolMakeUp::Update() {
  if (FixLayerSetting::IsActive(engine())) {
    ResetMove();
    return;
  }
  const Input& input = engine().input();
  if (input.touchCount() == 0) {
    ResetMove();
    return;
  }
  Camera* camera = Camera::main(engine());
  if (!camera) return;
  const Touch touch = input.GetTouch(0);
  Transform& tool = ToolRootOf(*this).transform();
  const Vec2 toolPos = tool.position().xy();
  if (touch.phase == TouchPhase::Began) {
    touchStartPos = touch.position;
  } else if (touch.phase == TouchPhase::Moved && MayFollow(toolPos, touch.position - touchStartPos)) {
    isSwiping = true;
  }
  auto pointerWorld = [&] { return camera->ScreenToWorldPoint(Vec3{touch.position, 0}).xy(); };
  if (!grabbed_) {
    posMouse = pointerWorld();
    offset = toolPos - posMouse;
    grabbed_ = true;
  }
  if (!isSwiping) return;
  posMouse = pointerWorld();
  const Vec2 to = posMouse + offset;
  // Clamping leaves the offset alone: with offset 0.5 and limit 2, a finger at 1.8 asks for 2.3
  // and the tool stays at 2 until the finger returns below 1.5.
  tool.SetPosition({std::clamp(to.x, CameraHandle::LimitLeftX(), CameraHandle::LimitRightX()),
                    std::clamp(to.y, CameraHandle::LimitUnderY(), CameraHandle::LimitUpY()), 0});
}

}  // namespace rp
