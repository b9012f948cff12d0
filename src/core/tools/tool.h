#pragma once
// Tool: the base of every tool the player drags over the face. When it is created it finds
// its fly-in and fly-out parts among its own children (inactive ones included) and listens
// to DestroyToolMakeUp for as long as it lives: when that fires (a story ends, the player
// quits) the tool stops every move it has running and goes at once, so no completion of a
// destroyed tool ever runs. Delays cannot be cancelled: a tool waits through DelaySeconds /
// DelayOneFrame below (or wraps its callbacks in GuardedBy) so they die with it.
#include <functional>

#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class IMoveToolSpawn;
class IMoveToolEnd;

class Tool : public Component {
 public:
  TypeOfAction _typeAction = TypeOfAction::None;  // the action kind this tool serves

  // The fly-in part found when the tool was created (null when it has none or it is gone).
  IMoveToolSpawn* moveToolSpawn() const;
  // The fly-out part found when the tool was created (null when it has none or it is gone).
  IMoveToolEnd* moveToolEnd() const;

  // Finds the movement parts and subscribes to DestroyToolMakeUp, then runs AwakeTool.
  void Awake() final;

  // Stops every tween and routine of the tool's objects and destroys the tool object at
  // once (it is switched off now and removed at the end of the frame). Safe to call twice.
  void DestroyTool();

 protected:
  // A tool's own creation step, run at the end of Awake.
  virtual void AwakeTool() {}

  // The tool has reached its end and must not end twice.
  bool IsDoneAction() const { return _doneAction; }
  void SetIsDoneAction(bool done) { _doneAction = done; }

  // Runs the tool's fly-in, then `arrived` (at once for a tool without one); `arrived` is
  // dropped once the tool is gone or going.
  void FlyIn(std::function<void()> arrived);

  // DelayUtils waits whose callbacks are dropped once this tool is gone or going.
  void DelaySeconds(float seconds, std::function<void()> callback);
  void DelayOneFrame(std::function<void()> callback);

 private:
  Ref<Component> moveToolSpawn_;
  Ref<Component> moveToolEnd_;
  bool _doneAction = false;
};

}  // namespace rp
