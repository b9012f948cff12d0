#pragma once
// A tappable UI element: a press and release on it (without dragging away into a scroll)
// calls every onClick listener. While pressed it tints its target graphic and shrinks a
// little, easing back when released, on unscaled time so buttons of paused popups still
// answer. A button that is not interactable, or sits under a non-interactable
// CanvasGroup, shows the disabled tint and ignores presses (it still takes them, so nothing
// behind it is clicked).
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

namespace rp {

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  bool interactable = true;
  // The graphic tinted by the press state; the Graphic on this object when left empty.
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.85f, 0.85f, 0.85f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Scale while held down, relative to the scale at rest, and the time to get there.
  float pressedScale = 0.92f;
  float pressDuration = 0.08f;

  // Interactable, and no CanvasGroup above forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ApplyTint();
  void ApplyScale();

  bool pressed_ = false;
  float pressAmount_ = 0;  // 0 at rest, 1 fully pressed
  Vec3 restScale_{1, 1, 1};
};

}  // namespace rp
