#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors, pivot,
// anchored position and size delta (canvas units). A root canvas's rectangle is the screen
// divided by the canvas scale factor.
//
// How it meets the Transform: the element's Transform local position is the position of
// its pivot in the parent's local space, in canvas units, y up, with the parent's pivot as
// origin (for a direct child of a canvas: relative to the screen centre). The root canvas
// Transform sits at the screen centre with the scale factor as scale, so world positions of
// UI elements are screen pixels (origin bottom-left, y up), the same space as
// Input::mousePosition. Anchored position and local position stay in step both ways:
// setters here rewrite the local position, and a local position written by anyone else (a
// tween, SetParent keeping the world place) is folded back into the anchored position.
// When the parent's size changes, the anchored position stays and the local position moves.
#include "engine/component.h"
#include "engine/math.h"

namespace rp {

class FieldReader;
class GameObject;

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
 public:
  // The object's RectTransform, added (with default values) when it has none.
  static RectTransform& Of(GameObject& go);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  // Sets both anchors to one point (the usual single-point anchoring).
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Edges relative to the anchors: lower-left corner and upper-right corner offsets.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Makes the rectangle `size` long on that axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  // The rectangle in this element's local space (origin at the pivot), canvas units.
  Rect rect() const;
  // The four corners in world space (screen pixels): lower-left, upper-left, upper-right,
  // lower-right.
  void GetWorldCorners(Vec3 out[4]) const;
  // The axis-aligned bounds of the world corners, in screen pixels (origin bottom-left).
  Rect screenRect() const;

  // Converts a screen point (pixels, origin bottom-left) to this rectangle's local space;
  // false when the element's plane cannot be inverted (a zero scale).
  bool ScreenPointToLocalPointInRectangle(Vec2 screenPoint, Vec2* localPoint) const;
  // True when the screen point lies inside the rectangle (rotations and scales included).
  bool RectangleContainsScreenPoint(Vec2 screenPoint) const;

  // The parent element's local rectangle (zero-sized at the origin when the parent is not
  // a UI element).
  Rect parentRect() const;
  // Places this element in `parentRect` (the parent's local rectangle) and returns its own
  // local rectangle; canvases call this top-down before drawing and hit-testing.
  Rect ApplyLayout(const Rect& parentRect);

  // Reads anchorMin, anchorMax, pivot, anchoredPosition and sizeDelta from a template.
  // The element is placed when it wakes, so its authored anchored position wins over the
  // template's "position".
  void LoadFields(FieldReader& r);

  void Awake() override;

 private:
  friend class Canvas;
  Vec2 AnchorReference(const Rect& parent) const;
  Rect LocalRect(const Rect& parent) const;
  void FoldExternalMove() const;
  void Apply() { ApplyLayout(parentRect()); }

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  // Mutable: reading the anchored position folds in outside writes to the local position.
  mutable Vec2 anchoredPosition_{};
  mutable Vec2 writtenLocal_{};     // the local position this component last wrote
  mutable Vec2 writtenReference_{}; // the anchor reference point it was written against
  mutable const Transform* writtenParent_ = nullptr;  // the parent that reference belongs to
  mutable bool written_ = false;
  // Set by a root canvas on its own RectTransform: the rectangle is the scaled screen.
  Canvas* rootOf_ = nullptr;
};

}  // namespace rp
