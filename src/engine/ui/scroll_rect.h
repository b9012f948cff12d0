#pragma once
// A scrolling view: dragging anywhere on it (its buttons included) moves the content
// rectangle inside the viewport along the allowed axes. Clamped keeps the content covering
// the viewport (a content smaller than the viewport stays where its pivot puts it); with
// inertia the content glides on after release, slowing by decelerationRate each second.
// Runs on unscaled time, so lists in paused popups scroll too. The content is expected to
// be a child of the viewport (the usual set-up); the viewport is the scroll view itself when
// none is given.
#include "engine/ref.h"
#include "engine/ui/enum_table.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace rp {

enum class MovementType { Unrestricted = 0, Clamped = 1 };
inline constexpr EnumEntry<MovementType> kMovementTypeNames[] = {{"Unrestricted", MovementType::Unrestricted},
                                                                 {"Clamped", MovementType::Clamped}};

}  // namespace rp

template <>
struct rp::EnumNames<rp::MovementType> : rp::EnumTable<rp::MovementType, rp::kMovementTypeNames> {};

namespace rp {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed kept after one second
  // Called with the normalized position whenever the content moved.
  UiEvent<Vec2> onValueChanged;

  // Scroll position per axis: 0 left/bottom, 1 right/top (0 when the content fits).
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  RectTransform& viewRect() const;
  Bounds ViewBounds() const;
  // The content's bounds in viewport space, grown to the viewport where it is smaller.
  Bounds ContentBounds() const;
  // How far the content would have to move back after moving by `delta`, to stay clamped.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchored);
  void SetNormalizedAxis(int axis, float v);

  Vec2 velocity_;
  Vec2 pointerStart_;   // pointer at drag start, viewport space
  Vec2 contentStart_;   // content anchored position at drag start
  Vec2 lastPosition_;   // content anchored position at the end of the last frame
  bool dragging_ = false;
  bool hasLast_ = false;
};

}  // namespace rp
