#pragma once
// MoveBGDecor: the salon room, wider than the screen, which the player drags sideways with
// one finger. Its x stays between limitLeft (its right edge at the screen's right edge) and
// limitRight (its left edge at the screen's left edge). A drag that starts on the salon's
// controls (UIDecor) does not move it. It also pans: the first opening's sweep across the
// room, the way back when the panel closes, and to an object being upgraded. Dragging is
// off while the component is disabled, and during every pan.
#include <functional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class RectTransform;

class MoveBGDecor : public Component {
 public:
  static constexpr float kSweepDelay = 1.0f;  // seconds before the first opening's sweep
  static constexpr float kSweepTime = 2.0f;   // seconds of each half of the sweep

  Vec2 offset;          // room position less the finger, while dragging
  Vec2 posMouse;        // the finger in canvas units; zero: no drag anchor yet
  Vec2 touchStartPos;   // where the touch began, screen pixels
  bool isSwiping = false;
  Ref<RectTransform> rect;  // the room picture; this object's when left empty
  float limitLeft = 0, limitRight = 0;
  float timeMoveMax = 1;    // seconds of a pan across the whole room
  Vec2 posStart;            // the room's resting local position

  void Awake() override;
  // Drags the room when a finger moves on it (check, then move).
  void LateUpdate() override;

  // The first opening's sweep: to the right end and back, then dragging on.
  void MoveAnimActive(std::function<void()> _callback);
  // Back to the resting end, then `_callback` (dragging stays off).
  void MoveAnimDisable(std::function<void()> _callback);
  // Brings the canvas point `_point` (an object's place, taken at rest) to the middle of
  // the screen as far as the limits allow, then dragging on and `_callback`.
  void MoveToObjectUpdate(Vec2 _point, std::function<void()> _callback);
  // Takes the limits from the UI root and the room's width, once.
  void ComputeLimits();

 private:
  void ResetDrag();
  // The finger's place in the room's parent, canvas units.
  Vec2 PointerInParent(Vec2 _screen) const;
  float x() const;
  void SetX(float _x);
};

}  // namespace rp
