/*
 * Picks an engine's main camera and converts points between world, viewport and screen. The screen
 * conversions only scale by the pixel size and leave the rest to the viewport ones. Cameras join a
 * per-engine list in OnEnable and leave it in OnDisable, and Camera::main looks at nothing but
 * that list.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"

namespace rp {

namespace {

// The enabled cameras of one engine, kept by the cameras themselves so that Camera::main
// costs a short walk rather than a search of the scene.
struct EnabledCameras {
  std::vector<Camera*> cameras;
};

uint64_t gNextSerial = 0;

}  // namespace

Camera::Camera() : serial_(++gNextSerial) {}

void Camera::OnEnable() { engine().Service<EnabledCameras>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(engine().Service<EnabledCameras>().cameras, this); }

// The list is in order of enabling, so a camera switched off and on again moves to its end.
// Comparing serials keeps the choice on the earliest created one.
Camera* Camera::main(Engine& engine) {
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  for (Camera* c : engine.Service<EnabledCameras>().cameras) {
    if (!first || c->serial_ < first->serial_) first = c;
    if (c->gameObject().tag == "MainCamera" && (!tagged || c->serial_ < tagged->serial_)) tagged = c;
  }
  return tagged ? tagged : first;
}

Vec2i Camera::pixelSize() const {
  Engine& e = engine();
  Vec2i size = e.outputSize();
  // At least one pixel each way, because aspect, unitsPerPixel and ScreenToWorldPoint divide by
  // these.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

float Camera::aspect() const {
  Vec2i size = pixelSize();
  return float(size.x) / float(size.y);
}

// A size of 9.6 on an output 1920 pixels high gives 19.2 / 1920 = 0.01 units. The floor of 1e-4
// keeps a zero or negative size from producing an empty view.
float Camera::unitsPerPixel() const { return 2 * std::max(orthographicSize, 1e-4f) / float(pixelSize().y); }

Rect Camera::visibleRect() const {
  float halfH = std::max(orthographicSize, 1e-4f), halfW = halfH * aspect();
  Vec3 p = transform().position();
  return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

Mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return Mat4::TRS(t.position(), t.rotation(), Vec3::One()).Inverse();
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 c = worldToCameraMatrix().MultiplyPoint(world);
  float halfH = std::max(orthographicSize, 1e-4f), halfW = halfH * aspect();
  return {0.5f + c.x / (2 * halfW), 0.5f + c.y / (2 * halfH), c.z};
}

// Undoes WorldToViewportPoint: 0.5 is the centre, so with a half height of 9.6 a viewport y of 1
// lies 9.6 units above it. Rotating and then adding the position reverses worldToCameraMatrix
// without a matrix inverse.
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  float halfH = std::max(orthographicSize, 1e-4f), halfW = halfH * aspect();
  Vec3 c{(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z};
  const Transform& t = transform();
  return t.position() + t.rotation().Rotate(c);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 v = WorldToViewportPoint(world);
  Vec2i size = pixelSize();
  return {v.x * float(size.x), v.y * float(size.y), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2i size = pixelSize();
  return ViewportToWorldPoint({screen.x / float(size.x), screen.y / float(size.y), screen.z});
}

}  // namespace rp
