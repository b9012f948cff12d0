/*
 * Turns a trigger contact into two steps: OnTrigger judges it, and the callback it receives leads
 * to OnTriggerPassed. Both are empty here, so a tool overrides them to take effect.
 */
#include "core/tools/tool_make_up.h"

#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_lifetime.h"
#include "engine/game_object.h"

namespace rp {

void ToolMakeUp::OnTrigger(Collider2D&, TriggerAction) {}

void ToolMakeUp::OnTriggerPassed(Transform&, std::function<void()>) {}

void ToolMakeUp::OnTriggerEnter2D(Collider2D& other) {
  OnTrigger(other, [this, self = Ref<Component>(this)](Transform& target, std::function<void()> completion) {
    // OnTrigger may keep the callback for later, so the Ref is tested before `this` is used.
    if (IsOnScreen(self)) OnTriggerPassed(target, std::move(completion));
  });
}

MoveToolMakeUp* ToolMakeUp::moveTool() {
  if (!moveToolFound_) {
    moveTool_ = gameObject().GetComponentInChildren<MoveToolMakeUp>(true);
    // Set even when nothing was found, so a tool without a drag is searched only once.
    moveToolFound_ = true;
  }
  return moveTool_.get();
}

void ToolMakeUp::SetDrag(bool _on) {
  if (MoveToolMakeUp* drag = moveTool()) drag->SetEnabled(_on);
}

}  // namespace rp
