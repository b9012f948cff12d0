#include "core/tools/tool.h"

#include "common/delay_utils.h"
#include "core/events/rx_manager.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/tool_lifetime.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/transform.h"
#include "engine/tween.h"

namespace rp {

namespace {

// The component behind an interface found in the tool (interfaces are mixed into components).
template <class I>
Ref<Component> FindPart(const GameObject& root) {
  I* part = root.GetComponentInChildren<I>(true);
  return Ref<Component>(dynamic_cast<Component*>(part));
}

// Kills every tween keyed by the objects, transforms or components of the subtree and
// stops every routine its components started.
void StopMoves(Engine& engine, GameObject& go) {
  TweenManager& tweens = engine.tweens();
  tweens.Kill(&go.transform());
  tweens.Kill(&go);
  for (auto& c : go.components()) {
    tweens.Kill(c.get());
    engine.routines().StopAll(*c);
  }
  for (Transform* child : go.transform().children()) StopMoves(engine, child->gameObject());
}

}  // namespace

IMoveToolSpawn* Tool::moveToolSpawn() const { return dynamic_cast<IMoveToolSpawn*>(moveToolSpawn_.get()); }

IMoveToolEnd* Tool::moveToolEnd() const { return dynamic_cast<IMoveToolEnd*>(moveToolEnd_.get()); }

void Tool::Awake() {
  moveToolSpawn_ = FindPart<IMoveToolSpawn>(gameObject());
  moveToolEnd_ = FindPart<IMoveToolEnd>(gameObject());
  RxManager::DestroyToolMakeUp().Subscribe(*this, [this](const bool&) { DestroyTool(); });
  AwakeTool();
}

void Tool::DestroyTool() {
  GameObject& go = gameObject();
  if (go.destroyRequested()) return;
  StopMoves(engine(), go);
  // Switched off first so nothing of it updates, meets a collider or resumes a routine in
  // what is left of this frame.
  go.SetActive(false);
  engine().scene().Destroy(&go);
}

void Tool::FlyIn(std::function<void()> arrived) {
  std::function<void()> guarded = GuardedBy(*this, std::move(arrived));
  if (IMoveToolSpawn* move = moveToolSpawn()) move->MoveWhenSpawn(std::move(guarded));
  else guarded();
}

void Tool::DelaySeconds(float seconds, std::function<void()> callback) {
  DelayUtils::DelaySeconds(seconds, GuardedBy(*this, std::move(callback)));
}

void Tool::DelayOneFrame(std::function<void()> callback) {
  DelayUtils::DelayOneFrame(GuardedBy(*this, std::move(callback)));
}

}  // namespace rp
