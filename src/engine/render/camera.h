#pragma once
// Orthographic camera. It looks down +z from its transform's position (its rotation turns
// the view, its scale is ignored); `orthographicSize` is half the visible height in world
// units and the aspect follows the output. Screen points are pixels with the origin at the
// bottom-left, y up (as input.h); viewport points run 0..1 over the output. The z of a
// screen or viewport point is the distance in front of the camera, in world units.
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace rp {

class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 9.6f;  // 19.2 units tall

  float orthographicSize = kDefaultOrthographicSize;
  Color backgroundColor = Color::Black();

  Camera();
  // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
  static Camera* main(Engine& engine);

  // Output size in pixels: the renderer's output, or the configured window size without one.
  Vec2i pixelSize() const;
  float aspect() const;
  // World units per output pixel vertically (and horizontally: pixels are square).
  float unitsPerPixel() const;
  // The world rectangle the camera shows (its x, y extent at the camera's rotation 0).
  Rect visibleRect() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  // Maps world points into the camera's own space (x right, y up, z forward, world units).
  Mat4 worldToCameraMatrix() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t serial_;  // creation order, for "the first camera"
};

}  // namespace rp
