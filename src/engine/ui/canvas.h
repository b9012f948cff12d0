#pragma once
// A screen-space overlay: the root of a tree of UI elements, drawn after the world in
// order of sortingOrder (higher in front) and hit-tested by the UI event system in the
// reverse order. Inside a canvas, later elements in the hierarchy draw on top (children
// over their parent, later siblings over earlier ones).
//
// A canvas under another canvas is an ordinary element of the outer one (its own
// sortingOrder is not used). The root canvas drives its own Transform: the screen centre as
// position and the scale factor of its CanvasScaler (1 without one) as scale, so its
// children's world space is screen pixels. The screen is the renderer's output, or the
// configured window size when the engine has no renderer (layout and hit tests still work).
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/screen_pass.h"

namespace rp {

class GameObject;

class Graphic;
class RectTransform;

// One graphic under a screen point, as found by Canvas::Raycast.
struct UiHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // draw position inside its canvas: higher is in front
};

class Canvas : public Component, public ScreenPass {
 public:
  int sortingOrder = 0;

  Canvas();

  int screenOrder() const override { return sortingOrder; }
  // Places every element, then draws the graphics back to front.
  void DrawScreen(RenderBackend& backend) override;
  bool HidesOutput(const RenderBackend& backend) override;
  void KeepTextures(TextureCache& textures) override;

  // No enabled canvas above this one.
  bool isRootCanvas() const;
  RectTransform& rectTransform() const;
  // The output size in pixels.
  Vec2 screenSize() const;
  // Output pixels per canvas unit.
  float scaleFactor() const;
  // The root canvas's rectangle in canvas units, centred on its origin.
  Rect canvasRect() const;
  // Turns a viewport point (0..1 across the screen, origin bottom-left) into a point of this
  // canvas's rectangle relative to its centre, in canvas units.
  Vec2 ViewportToCanvasPoint(Vec2 viewport) const;
  // The same for the rectangle of any canvas (or element): (v.x * w - w / 2, v.y * h - h / 2).
  static Vec2 ViewportToCanvasPoint(const RectTransform& canvasRect, Vec2 viewport);

  // Places the root and every RectTransform below it, top-down. Drawing and hit tests do
  // this themselves; call it to read final positions in between.
  void UpdateLayout();
  // Appends the raycast-target graphics under the screen point (any order; sort by
  // sortingOrder and depth). Inactive objects, disabled graphics, subtrees of a group that
  // does not block raycasts and points outside an enclosing RectMask2D are skipped.
  void Raycast(Vec2 screenPoint, std::vector<UiHit>& out);

  // Creation rank: among canvases of equal sortingOrder the one created later is in front,
  // as the renderer draws them.
  uint64_t creationRank() const { return creationRank_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlaceRoot();

  uint64_t creationRank_;
};

}  // namespace rp
