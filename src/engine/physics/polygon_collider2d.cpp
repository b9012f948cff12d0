#include "engine/physics/polygon_collider2d.h"

#include <box2d/box2d.h>

#include "engine/physics/split_convex.h"

namespace rp {

void PolygonCollider2D::CreateFixtures(b2Body& body, b2FixtureDef& def, Vec2 scale) {
  builtPoints_ = points;
  Vec2 centre = ScaledOffset(scale);
  std::vector<Vec2> outline;
  outline.reserve(points.size());
  for (const Vec2& p : points) outline.push_back(centre + Vec2{p.x * scale.x, p.y * scale.y});
  // Box2D welds corners closer than half its slop; a whole slop apart keeps every piece valid.
  for (const auto& piece : SplitConvex(outline, b2_maxPolygonVertices, b2_linearSlop)) {
    b2Vec2 corners[b2_maxPolygonVertices];
    for (size_t i = 0; i < piece.size(); ++i) corners[i] = {piece[i].x, piece[i].y};
    b2PolygonShape shape;
    shape.Set(corners, int(piece.size()));
    def.shape = &shape;
    body.CreateFixture(&def);
  }
}

}  // namespace rp
