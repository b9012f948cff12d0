#pragma once
// Base of the UI elements that draw something and can be hit by the pointer (Image, Text).
// A graphic covers its RectTransform's rectangle; `color` is the authored colour and the
// tint a multiplier that widgets (a button's pressed state) apply without touching it.
#include <span>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

class RectTransform;
class TextureCache;
struct UiDrawContext;

class Graphic : public Component {
 public:
  Color color = Color::White();
  // False: the pointer passes through this graphic to what is behind it.
  bool raycastTarget = true;

  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  // The colour the graphic is drawn with before canvas-group opacity.
  Color drawColor() const { return color * tint_; }

  RectTransform& rectTransform() const;

  // Draws into the canvas's device; the canvas has already placed the element.
  virtual void Draw(UiDrawContext& ctx) = 0;
  // True when a screen point hits this graphic (its rectangle, by default).
  virtual bool HitTest(Vec2 screenPoint) const;
  // True when, drawn with the canvas groups' `alpha`, it paints every pixel of a screen of
  // `screenSize` opaquely (then nothing drawn before it can be seen).
  virtual bool HidesScreen(Vec2 /*screenSize*/, float /*alpha*/) const { return false; }
  // Keeps its textures as a draw would, while something in front hides it.
  virtual void KeepTextures(TextureCache&) const {}

  void Awake() override;

 protected:
  // Sends local-space triangles (canvas units, origin at the pivot) through the element's
  // transform to the device.
  void Submit(UiDrawContext& ctx, TextureId texture, std::span<const Vertex> localVertices, std::span<const int> indices) const;
  // One textured rectangle in local space with the given texture coordinates.
  void SubmitQuad(UiDrawContext& ctx, TextureId texture, Rect local, Rect uv, Color c) const;

 private:
  Color tint_ = Color::White();
};

}  // namespace rp
