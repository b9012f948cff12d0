/*
 * Scrolls by changing the content's anchored position, with bounds compared in the viewport's
 * local space. Drag handlers place the content while the pointer moves; LateUpdate glides and
 * clamps it when no drag is active, measures velocity during a drag and reports movement.
 * CalculateOffset supplies the clamping for both paths, and SetContentPosition does the writing,
 * so locked axes hold everywhere.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/pointer_event_data.h"

namespace rp {

namespace {

float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollRect::Awake() { RectTransform::Of(gameObject()); }

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return *v;
  return RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = viewRect().rect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  if (!c) return ViewBounds();
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  const Transform& view = viewRect().transform();
  Bounds b;
  for (int i = 0; i < 4; ++i) {
    // Going through world space takes the content's own scale and rotation into account.
    Vec2 p = view.InverseTransformPoint(corners[i]).xy();
    b.min = i == 0 ? p : Vec2{std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = i == 0 ? p : Vec2{std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  Bounds v = ViewBounds();
  Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = Axis(v.size(), axis) - Axis(b.size(), axis);
    if (excess > 0) {
      // Splits the missing length by the pivot. Content 200 tall in a 300 viewport with pivot y 1
      // grows 100 downwards, which keeps it at the top.
      Axis(b.min, axis) -= excess * Axis(pivot, axis);
      Axis(b.max, axis) += excess * (1 - Axis(pivot, axis));
    }
  }
  return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Bounds v = ViewBounds(), c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = Axis(c.min, axis) + Axis(delta, axis), hi = Axis(c.max, axis) + Axis(delta, axis);
    // At most one side can show a gap, because the bounds are at least as large as the viewport.
    // For a viewport 0 to 100 and content -50 to 150, a delta of 70 puts the lower edge at 20 and
    // returns -20.
    if (lo > Axis(v.min, axis))
      Axis(offset, axis) = Axis(v.min, axis) - lo;
    else if (hi < Axis(v.max, axis))
      Axis(offset, axis) = Axis(v.max, axis) - hi;
  }
  return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
  Vec2 out;
  if (!content) return out;
  Bounds v = ViewBounds(), c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = Axis(c.size(), axis) - Axis(v.size(), axis);
    // Nothing is hidden, so dividing would be meaningless or blow up.
    if (hidden <= 1e-4f)
      Axis(out, axis) = Axis(v.min, axis) > Axis(c.min, axis) ? 1.0f : 0.0f;
    else
      Axis(out, axis) = (Axis(v.min, axis) - Axis(c.min, axis)) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  RectTransform* c = content.get();
  if (!c) return;
  Bounds v = ViewBounds(), b = ContentBounds();
  float hidden = Axis(b.size(), axis) - Axis(v.size(), axis);
  // Inverse of normalizedPosition: with 200 hidden and the viewport starting at 0, a value of 0.25
  // puts the content's lower edge at -50. Values outside 0 to 1 are not limited here.
  float wantedMin = Axis(v.min, axis) - value * hidden;
  Vec2 position = c->anchoredPosition();
  float move = wantedMin - Axis(b.min, axis);
  if (std::fabs(move) < 1e-4f) return;
  Axis(position, axis) += move;
  SetContentPosition(position);
  // Otherwise a running glide would carry the content away from the requested place.
  Axis(velocity_, axis) = 0;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 current = c->anchoredPosition();
  if (!horizontal) anchored.x = current.x;
  if (!vertical) anchored.y = current.y;
  if (anchored != current) c->SetAnchoredPosition(anchored);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* c = content.get();
  // Measured from the press, so the content stays under the finger from the first touch.
  if (!c || !viewRect().ScreenPointToLocalPointInRectangle(e.pressPosition, &pointerStart_)) return;
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.get();
  Vec2 local;
  if (!dragging_ || !c || !viewRect().ScreenPointToLocalPointInRectangle(e.position, &local)) return;
  // Computed from the drag's start rather than added up per frame, so clamped frames leave no
  // accumulated error.
  Vec2 position = contentStart_ + (local - pointerStart_);
  position += CalculateOffset(position - c->anchoredPosition());
  SetContentPosition(position);
}

// The velocity is kept, as the glide starts from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = engine().time().unscaledDeltaTime;
  Vec2 position = c->anchoredPosition();
  if (!dragging_ && dt > 0) {
    Vec2 offset = CalculateOffset({});
    if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
      // Makes the slowdown independent of frame rate: at 0.135, two half-second steps each keep
      // about 0.367, together 0.135.
      float keep = std::pow(decelerationRate, dt);
      for (int axis = 0; axis < 2; ++axis) {
        Axis(velocity_, axis) *= keep;
        // Exponential decay alone would take very long to reach zero.
        if (std::fabs(Axis(velocity_, axis)) < 1) Axis(velocity_, axis) = 0;
        Axis(position, axis) += Axis(velocity_, axis) * dt;
      }
      // The earlier offset was for the content at rest; the glide step needs its own.
      offset = CalculateOffset(position - c->anchoredPosition());
    } else if (!inertia) {
      velocity_ = {};
    }
    // Clamped content stops at the edge (also after the content was resized).
    for (int axis = 0; axis < 2; ++axis)
      if (Axis(offset, axis) != 0) Axis(velocity_, axis) = 0;
    position += offset;
    SetContentPosition(position);
  }
  Vec2 now = c->anchoredPosition();
  if (dragging_ && inertia && dt > 0 && hasLast_) {
    Vec2 frameVelocity = (now - lastPosition_) / dt;
    // Smooths uneven pointer movement: a 0.02 s frame counts for 20%, and frames of 0.1 s or more
    // replace the old velocity.
    velocity_ = Vec2::Lerp(velocity_, frameVelocity, std::min(1.0f, dt * 10));
  }
  // Compares with the previous LateUpdate, so several moves in one frame give one call, and the
  // first frame gives none.
  if (hasLast_ && now != lastPosition_) onValueChanged.Invoke(normalizedPosition());
  lastPosition_ = now;
  hasLast_ = true;
}

}  // namespace rp
