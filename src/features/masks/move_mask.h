#pragma once
// MoveMask: the before/after slider of the end-of-makeover screen. Its object is the split
// line: the finished photo shows on one side of it. When switched on it slides out to the
// view's right edge R, overshoots by 3 and settles back (1.5 s), then follows the first
// touch's horizontal drag, kept within x 0..2R. photoAfter stays at the world origin
// whatever the slider does. The grab offset is taken once per touch, wherever the finger
// lands (the world origin included).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween/sequence_handle.h"

namespace rp {

class GameObject;

class MoveMask : public Component {
 public:
  static constexpr float kIntroOvershoot = 3;   // world units past R
  static constexpr float kIntroStepTime = 0.75f;  // seconds out, and again back

  Ref<GameObject> photoAfter;  // the finished photo
  Vec2 offset;                 // slider position minus the grabbed point
  Vec2 posMouse;               // the world point grabbed
  bool canMove = false;        // the intro is over
  Vec2 touchStartPos;          // screen point where the current touch began
  bool isSwiping = false;

  // Forgets the touch: no following and no grab until the next one.
  void ResetDrag();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void PinPhoto();

  bool grabbed_ = false;  // a grab was taken since the last reset
  SequenceHandle intro_;
};

}  // namespace rp
