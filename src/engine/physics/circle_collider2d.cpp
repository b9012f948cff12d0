/*
 * Turns the radius, offset and object scale into one Box2D circle fixture in body space.
 */
#include "engine/physics/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

namespace rp {

void CircleCollider2D::CreateFixtures(b2Body& body, b2FixtureDef& def, Vec2 scale) {
  builtRadius_ = radius;
  Vec2 centre = ScaledOffset(scale);
  // A mirrored axis has negative scale, hence fabs: scale (2, -3) turns radius 0.5 into 1.5.
  float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
  if (r < b2_linearSlop) return;
  b2CircleShape shape;
  shape.m_p = {centre.x, centre.y};
  shape.m_radius = r;
  def.shape = &shape;
  body.CreateFixture(&def);
}

}  // namespace rp
