#pragma once
// ToolMakeUp: the tools that act where their trigger meets a face feature. Each contact
// goes to OnTrigger, which decides whether it counts (the feature's type and state) and, if
// it does, calls `onTrigger` with the transform to work at and what the feature must do
// once the tool has finished there. `onTrigger` is bound to this tool's OnTriggerPassed,
// which plays the tool's move and animation at the target and calls `callBack` at the
// moment of effect. The trigger collider may sit on a child: contacts of the colliders
// carried by the tool's Rigidbody2D are reported here as well. Most of these tools are
// dragged by the finger: their drag (a MoveToolMakeUp on the tool or among its children)
// is found once and switched with SetDrag.
#include <functional>

#include "core/tools/tool.h"
#include "engine/ref.h"

namespace rp {

class Collider2D;
class MoveToolMakeUp;
class Transform;

class ToolMakeUp : public Tool {
 public:
  // Tells the tool to work at `target`; `completion` is the feature's side of the effect.
  using TriggerAction = std::function<void(Transform& target, std::function<void()> completion)>;

  // A contact with `collision`; calls `onTrigger` when the contact counts. Does nothing here.
  virtual void OnTrigger(Collider2D& collision, TriggerAction onTrigger);
  // Works at `target` and calls `callBack` at the moment of effect. Does nothing here.
  virtual void OnTriggerPassed(Transform& target, std::function<void()> callBack);

  // Hands the contact to OnTrigger with a callback bound to OnTriggerPassed; the bound
  // callback does nothing once the tool is gone or going.
  void OnTriggerEnter2D(Collider2D& other) override;

  // The tool's drag, found on first use among the tool's objects (inactive ones included);
  // null when the tool has none or it is gone.
  MoveToolMakeUp* moveTool();

 protected:
  // Lets the finger drag the tool, or stops it; nothing for a tool without a drag.
  void SetDrag(bool _on);

 private:
  Ref<MoveToolMakeUp> moveTool_;
  bool moveToolFound_ = false;
};

}  // namespace rp
