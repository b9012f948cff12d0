#include "engine/physics/box_collider2d.h"

#include <cmath>

#include <box2d/box2d.h>

namespace rp {

void BoxCollider2D::CreateFixtures(b2Body& body, b2FixtureDef& def, Vec2 scale) {
  builtSize_ = size;
  Vec2 centre = ScaledOffset(scale);
  float hx = std::fabs(size.x * scale.x) / 2, hy = std::fabs(size.y * scale.y) / 2;
  // Box2D cannot hold a box thinner than its contact slop; such a box touches nothing.
  if (hx < b2_linearSlop || hy < b2_linearSlop) return;
  b2PolygonShape shape;
  shape.SetAsBox(hx, hy, {centre.x, centre.y}, 0);
  def.shape = &shape;
  body.CreateFixture(&def);
}

}  // namespace rp
