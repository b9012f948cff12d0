#include "core/tools/tool_make_up.h"

#include "core/tools/tool_lifetime.h"

namespace rp {

void ToolMakeUp::OnTrigger(Collider2D&, TriggerAction) {}

void ToolMakeUp::OnTriggerPassed(Transform&, std::function<void()>) {}

void ToolMakeUp::OnTriggerEnter2D(Collider2D& other) {
  OnTrigger(other, [this, self = Ref<Component>(this)](Transform& target, std::function<void()> completion) {
    if (IsOnScreen(self)) OnTriggerPassed(target, std::move(completion));
  });
}

}  // namespace rp
