#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider. The
// fill rectangle stretches from the start edge to the value and the handle sits at it;
// both are placed by their anchors inside their parents (the fill area and the handle
// area). The pointer's position inside the handle area (or the fill area, or the slider)
// picks the value, from the first movement on without a drag threshold.
#include "engine/ref.h"
#include "engine/ui/enum_table.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace rp {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
inline constexpr EnumEntry<SliderDirection> kSliderDirectionNames[] = {
    {"LeftToRight", SliderDirection::LeftToRight}, {"RightToLeft", SliderDirection::RightToLeft},
    {"BottomToTop", SliderDirection::BottomToTop}, {"TopToBottom", SliderDirection::TopToBottom}};

}  // namespace rp

template <>
struct rp::EnumNames<rp::SliderDirection> : rp::EnumTable<rp::SliderDirection, rp::kSliderDirectionNames> {};

namespace rp {

class Slider : public Component, public IPointerDownHandler, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  // Called with the new value whenever it changes (not by SetValueWithoutNotify).
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds, with wholeNumbers) the value, moves fill and handle, and notifies
  // when it changed.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as 0..1 between minValue and maxValue.
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  // Interactable, and no CanvasGroup above forbids it.
  bool IsInteractable() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  void Awake() override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& e);
  bool horizontal() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft; }
  bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

  float value_ = 0;
};

}  // namespace rp
