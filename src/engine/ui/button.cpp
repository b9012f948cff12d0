/*
 * The pointer handlers only record the press and refresh the tint. The shrink itself happens in
 * Update, which moves pressAmount_ towards 0 or 1 and derives the scale from restScale_. Update
 * also reapplies the tint every frame, so a change to interactable or to a group above shows
 * without any notification.
 */
#include "engine/ui/button.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"

namespace rp {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  ApplyTint();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // Read only at full rest: a press during the ease back would otherwise store a half-shrunk scale
  // as the new rest.
  if (pressAmount_ == 0) restScale_ = transform().localScale();
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

void Button::Update() {
  ApplyTint();
  float target = pressed_ ? 1.0f : 0.0f;
  if (pressAmount_ == target) return;
  // At 0.08 s, a 0.016 s frame moves the amount by 0.2.
  float step = pressDuration > 0 ? engine().time().unscaledDeltaTime / pressDuration : 1.0f;
  pressAmount_ = MoveTowards(pressAmount_, target, step);
  ApplyScale();
}

void Button::OnDisable() {
  // A pooled or hidden button comes back at rest.
  pressed_ = false;
  if (pressAmount_ != 0) {
    pressAmount_ = 0;
    ApplyScale();
  }
  ApplyTint();
}

void Button::ApplyScale() {
  // Smoothstep keeps the shrink soft at both ends.
  float t = pressAmount_ * pressAmount_ * (3 - 2 * pressAmount_);
  transform().SetLocalScale(restScale_ * Lerp(1.0f, pressedScale, t));
}

void Button::ApplyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace rp
