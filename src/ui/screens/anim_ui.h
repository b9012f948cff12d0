#pragma once
// AnimUI: a UI element that slides into view and back out. Its authored anchored position
// is where it rests in view (posRoot); `offset` away from there it waits out of view, which
// is where it goes as soon as it wakes and whenever it is switched off.
#include <functional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/tween/ease.h"

namespace rp {

class RectTransform;

class AnimUI : public Component {
 public:
  Ref<RectTransform> rect;          // the element that slides; this object's when left empty
  Vec2 offset;                      // from the resting place to the waiting place
  Ease easeAnim = Ease::InOutBack;
  float duration = 0.5f;            // seconds of one slide
  Vec2 posRoot;                     // the resting anchored position, read when created

  // Slides into view, then runs `callback` (when given).
  void Action(std::function<void()> callback = {});
  // Slides out of view.
  void ReverseAnim();
  // Jumps out of view.
  void ResetDefault();

  void Awake() override;
  void OnDisable() override;

 private:
  void SlideTo(Vec2 target, std::function<void()> done);
};

}  // namespace rp
