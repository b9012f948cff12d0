/*
 * Turns pointer positions into a value, and the value into anchors. A press or drag goes through
 * FollowPointer to SetNormalizedValue and ends in Set, which clamps, stores, moves the fill and
 * handle, then notifies. Direction matters only in FollowPointer and UpdateVisuals, which mirror
 * the fraction for reversed sliders, so value_ itself does not depend on it.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_data.h"

namespace rp {

void Slider::Awake() {
  RectTransform::Of(gameObject());
  value_ = Clamped(value_);
  UpdateVisuals();
}

bool Slider::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

float Slider::Clamped(float v) const {
  // The range may be given backwards, but std::clamp needs lo <= hi. NaN would pass through the
  // clamp and then count as changed on each Set, so it becomes lo.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  // Avoids 0 / 0. A backwards range still works: min 10, max 0, value 7.5 gives -2.5 / -10 = 0.25.
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

void Slider::Set(float v, bool notify) {
  float next = Clamped(v);
  bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int axis = horizontal() ? 0 : 1;
  auto along = [axis](Vec2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* fill = fillRect.get()) {
    // At n = 0.3, LeftToRight fills x from 0 to 0.3 and RightToLeft from 0.7 to 1; the other axis
    // stays full.
    Vec2 lo{0, 0}, hi{1, 1};
    if (reversed())
      lo = along(lo, 1 - n);
    else
      hi = along(hi, n);
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    float at = reversed() ? 1 - n : n;
    handle->SetAnchors(along(handle->anchorMin(), at), along(handle->anchorMax(), at));
  }
}

void Slider::FollowPointer(const PointerEventData& e) {
  RectTransform* area = nullptr;
  if (RectTransform* handle = handleRect.get(); handle && handle->transform().parent())
    area = handle->transform().parent()->gameObject().GetComponent<RectTransform>();
  if (!area)
    if (RectTransform* fill = fillRect.get(); fill && fill->transform().parent())
      area = fill->transform().parent()->gameObject().GetComponent<RectTransform>();
  if (!area) area = &RectTransform::Of(gameObject());
  Vec2 local;
  if (!area->ScreenPointToLocalPointInRectangle(e.position, &local)) return;
  Rect r = area->rect();
  float length = horizontal() ? r.w : r.h;
  if (length <= 0) return;
  // With r.x = -100, length 200 and local.x = 50, n is 0.75; RightToLeft then sets 0.25.
  float n = Clamp01(horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  FollowPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (!IsInteractable()) return;
  FollowPointer(e);
}

}  // namespace rp
