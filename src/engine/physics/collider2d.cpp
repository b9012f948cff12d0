/*
 * Passes a collider's life cycle on to the physics world and answers shape queries from its Box2D
 * body. Both queries give up early when the collider is off, then sync the body, so a transform or
 * shape edited since the last step already counts. They then walk the body's fixtures, since one
 * collider may own several.
 */
#include "engine/physics/collider2d.h"

#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"

namespace rp {

void Collider2D::OnEnable() { engine().physics().Enable(*this); }

void Collider2D::OnDisable() { engine().physics().Disable(*this); }

void Collider2D::OnDestroy() { engine().physics().Remove(*this); }

Vec2 Collider2D::ScaledOffset(Vec2 scale) {
  // Stored unscaled, because OffsetChanged compares it with the raw offset.
  builtOffset_ = offset;
  return {offset.x * scale.x, offset.y * scale.y};
}

Rect Collider2D::bounds() {
  Vec2 at = transform().position().xy();
  if (!active_ || !body_) return {at.x, at.y, 0, 0};
  engine().physics().Sync(*this);
  b2AABB box;
  bool any = false;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    b2AABB part;
    const b2Shape* shape = f->GetShape();
    shape->ComputeAABB(&part, body_->GetTransform(), 0);
    // Box2D pads polygons with a thin skin; the bounds are those of the authored shape.
    if (shape->GetType() == b2Shape::e_polygon) {
      part.lowerBound += b2Vec2(shape->m_radius, shape->m_radius);
      part.upperBound -= b2Vec2(shape->m_radius, shape->m_radius);
    }
    // The box holds no meaningful value until the first fixture seeds it.
    if (any) {
      box.Combine(part);
    } else {
      box = part;
      any = true;
    }
  }
  // An active body has no fixtures when its shape was too small to build.
  if (!any) return {at.x, at.y, 0, 0};
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vec2 world) {
  if (!active_ || !body_) return false;
  engine().physics().Sync(*this);
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
    if (f->TestPoint({world.x, world.y})) return true;
  return false;
}

}  // namespace rp
