#include "core/tools/rotate_tool_make_up.h"

#include "core/character/camera_handle.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/camera.h"

namespace rp {

void RotateToolMakeUp::Awake() { maxRotate /= 4; }

void RotateToolMakeUp::Update() {
  if (engine().input().touchCount() == 0) return;
  Camera* camera = Camera::main(engine());
  const float halfWidth = CameraHandle::limitX();
  // Before the camera has measured its view there is no edge to lean towards.
  if (!camera || halfWidth <= 0) return;
  Transform& tool = ToolRootOf(*this).transform();
  deltaX = tool.position().x - camera->transform().position().x;
  const Vec3 euler = tool.eulerAngles();
  tool.SetEulerAngles({euler.x, euler.y, deltaX / halfWidth * maxRotate});
}

}  // namespace rp
