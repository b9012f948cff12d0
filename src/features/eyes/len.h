#pragma once
// Len: one contact lens, made by the lens case at a cap. It flies up beside its eye, then
// the player drags it; the first contact with an eye (and only an eye) fits it: the lens
// settles onto the eye, pulses, the eye wears the pick, the case is told and the lens
// goes. Contacts with anything else are ignored and the lens stays draggable.
#include <functional>
#include <memory>

#include "core/tools/tool_make_up.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class Sprite;
class SpriteRenderer;

class Len : public ToolMakeUp {
 public:
  static constexpr float kMoveTime = 1;        // seconds from the cap to beside the eye
  static constexpr float kSettleTime = 0.25f;  // seconds onto the eye
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseTime = 0.5f;    // seconds up, and again back down

  Ref<SpriteRenderer> sprite;        // its picture
  std::function<void()> _doneLen;    // the case's next step, run once the lens is fitted

  // Its picture (the pick's lens) and what to run once it is fitted.
  void SetData(std::shared_ptr<Sprite> _sprite, std::function<void()> _callback);
  // Leaves the case and flies to `_point`; on arrival it can be dragged and announces
  // itself on ActiveTool.
  void MoveToTarget(Vec3 _point);

  // Counts a contact with an eye only, and only the first one.
  void OnTrigger(Collider2D& collision, TriggerAction onTrigger) override;
  // Settles onto the eye, pulses, sounds, fits the lens (`callBack`), tells the case and
  // goes.
  void OnTriggerPassed(Transform& target, std::function<void()> callBack) override;

 protected:
  // Switches its drag off until the lens has arrived.
  void AwakeTool() override;

 private:

};

}  // namespace rp
