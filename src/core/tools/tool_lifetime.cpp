/*
 * Finds the object a tool part belongs to and lets late callbacks check that their owner is still
 * there.
 */
#include "core/tools/tool_lifetime.h"

#include "core/tools/tool.h"
#include "engine/component.h"
#include "engine/game_object.h"

namespace rp {

GameObject& ToolRootOf(Component& part) {
  if (Tool* tool = part.gameObject().GetComponentInParent<Tool>()) return tool->gameObject();
  return part.gameObject();
}

bool IsOnScreen(const Ref<Component>& owner) {
  Component* c = owner.get();
  return c && !c->destroyRequested() && !c->gameObject().destroyRequested();
}

std::function<void()> GuardedBy(Component& owner, std::function<void()> fn) {
  // The owner is held as a Ref and tested when the callback runs, not when it is wrapped.
  return [self = Ref<Component>(&owner), fn = std::move(fn)] {
    if (fn && IsOnScreen(self)) fn();
  };
}

}  // namespace rp
