/*
 * Tweens the owning tool to the tool box's spawn point, then runs the caller's callback and
 * destroys the tool.
 */
#include "core/tools/move_tool_end.h"

#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace rp {

void MoveToolEnd::MoveWhenEndTool(std::function<void()> doneMoveEndTool) {
  ToolBoxManager* box = ToolBoxManager::Instance();
  // Without a tool box the tool flies to the world origin instead.
  Vec3 home = box ? box->PosSpawnToolMakeUp() : Vec3{};
  GameObject& tool = ToolRootOf(*this);
  Scene& scene = engine().scene();
  engine()
      .tweens()
      .Move(tool.transform(), Vec3{home.x, home.y, 0}, timeMove)
      .OnComplete(GuardedBy(*this, [&scene, tool = Ref<GameObject>(&tool), done = std::move(doneMoveEndTool)] {
        // The callback may itself remove the tool, so the reference is read only afterwards.
        if (done) done();
        if (GameObject* go = tool.get()) scene.Destroy(go);
      }));
}

}  // namespace rp
