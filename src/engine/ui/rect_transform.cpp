/*
 * Turns anchors, pivot, anchored position and size delta into a Transform position and a
 * rectangle. The setters change a field and end in ApplyLayout, which writes the local position
 * and remembers what it wrote, against which reference point and under which parent.
 * FoldExternalMove compares the Transform with that record to detect moves made elsewhere. The
 * size is not stored: rect() works it out again by asking the parent for its rectangle, up to a
 * root canvas or a parent that has none.
 */
#include "engine/ui/rect_transform.h"

#include "engine/field_reader.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"

namespace rp {

RectTransform& RectTransform::Of(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return *go.AddComponent<RectTransform>();
}

void RectTransform::LoadFields(FieldReader& r) {
  r.Read("anchorMin", anchorMin_);
  r.Read("anchorMax", anchorMax_);
  r.Read("pivot", pivot_);
  r.Read("anchoredPosition", anchoredPosition_);
  r.Read("sizeDelta", sizeDelta_);
}

void RectTransform::Awake() {
  // A setter or a canvas layout may have placed the element before it wakes; that placement is
  // kept.
  if (!written_) Apply();
}

Vec2 RectTransform::anchoredPosition() const {
  FoldExternalMove();
  return anchoredPosition_;
}

void RectTransform::FoldExternalMove() const {
  // Before the first placement the local position was not derived from the anchors, so folding it
  // in would overwrite the authored anchored position.
  if (!written_) return;
  Vec2 local = transform().localPosition().xy();
  if (local == writtenLocal_) return;
  // Re-parented keeping the world place: the move is relative to the new parent's anchors.
  if (transform().parent() != writtenParent_) {
    writtenReference_ = AnchorReference(parentRect());
    writtenParent_ = transform().parent();
  }
  // Uses the reference of the last write, so a parent resize is not mistaken for a move. With the
  // reference at x = 100 and the element moved to x = 70, the anchored x becomes -30.
  anchoredPosition_ = local - writtenReference_;
  writtenLocal_ = local;
}

void RectTransform::SetAnchorMin(Vec2 v) {
  // Folding first matters after a re-parent: the move is then measured with the old anchors, not
  // the new ones.
  FoldExternalMove();
  anchorMin_ = v;
  Apply();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  FoldExternalMove();
  anchorMax_ = v;
  Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  FoldExternalMove();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 v) {
  FoldExternalMove();
  pivot_ = v;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  anchoredPosition_ = v;
  written_ = true;  // the new value wins over any outside move not yet folded in
  // Makes the fold inside ApplyLayout return early; otherwise it would overwrite v.
  writtenLocal_ = transform().localPosition().xy();
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  FoldExternalMove();
  sizeDelta_ = v;
  Apply();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  // Moves the lower-left edges and leaves the upper-right ones in place. With size 100, pivot 0.5
  // and anchored 0, going from -50 to -30 gives size 80 and anchored 10, so the upper edge stays
  // at 50.
  sizeDelta_ -= offset;
  SetAnchoredPosition(anchoredPosition_ + Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  sizeDelta_ += offset;
  SetAnchoredPosition(anchoredPosition_ + Vec2{offset.x * pivot_.x, offset.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  FoldExternalMove();
  Rect parent = parentRect();
  // Inverse of LocalRect: a parent 400 wide with anchors 0.25 and 0.75 contributes 200, so a size
  // of 150 needs a delta of -50.
  if (axis == RectAxis::Horizontal)
    sizeDelta_.x = size - parent.w * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parent.h * (anchorMax_.y - anchorMin_.y);
  Apply();
}

Rect RectTransform::parentRect() const {
  Transform* parent = transform().parent();
  if (!parent) return {};
  auto* prt = parent->gameObject().GetComponent<RectTransform>();
  return prt ? prt->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  Vec2 lo{parent.x + parent.w * anchorMin_.x, parent.y + parent.h * anchorMin_.y};
  Vec2 hi{parent.x + parent.w * anchorMax_.x, parent.y + parent.h * anchorMax_.y};
  // Stretched anchors span a range, and the pivot picks the point in it: from -100 to 100 with
  // pivot 0.25 gives -50.
  return {Lerp(lo.x, hi.x, pivot_.x), Lerp(lo.y, hi.y, pivot_.y)};
}

Rect RectTransform::LocalRect(const Rect& parent) const {
  float w = parent.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = parent.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect RectTransform::rect() const {
  if (rootOf_ && rootOf_->isRootCanvas()) return rootOf_->canvasRect();
  return LocalRect(parentRect());
}

Rect RectTransform::ApplyLayout(const Rect& parent) {
  if (rootOf_ && rootOf_->isRootCanvas()) return rootOf_->canvasRect();
  FoldExternalMove();
  Vec2 reference = AnchorReference(parent);
  Vec2 local = reference + anchoredPosition_;
  Vec3 current = transform().localPosition();
  // Only x and y belong to the layout; z is passed through, and an unchanged position is not
  // written again.
  if (!written_ || current.xy() != local) transform().SetLocalPosition({local, current.z});
  writtenLocal_ = local;
  writtenReference_ = reference;
  writtenParent_ = transform().parent();
  written_ = true;
  return LocalRect(parent);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Rect r = rect();
  const Mat4& m = transform().LocalToWorld();
  out[0] = m.MultiplyPoint({r.x, r.y, 0});
  out[1] = m.MultiplyPoint({r.x, r.y + r.h, 0});
  out[2] = m.MultiplyPoint({r.x + r.w, r.y + r.h, 0});
  out[3] = m.MultiplyPoint({r.x + r.w, r.y, 0});
}

Rect RectTransform::screenRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocalPointInRectangle(Vec2 screenPoint, Vec2* localPoint) const {
  // World space of an overlay canvas is screen pixels, so this is the inverse transform of
  // the point; a collapsed scale has no inverse.
  Vec3 s = transform().lossyScale();
  if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return false;
  Vec3 local = transform().InverseTransformPoint({screenPoint, 0});
  if (localPoint) *localPoint = local.xy();
  return true;
}

bool RectTransform::RectangleContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  // The rectangle is tested only after a successful conversion, so an element with collapsed scale
  // is not hit.
  return ScreenPointToLocalPointInRectangle(screenPoint, &local) && rect().Contains(local);
}

}  // namespace rp
