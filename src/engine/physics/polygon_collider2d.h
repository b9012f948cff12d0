#pragma once
// A trigger shaped by an outline of `points` (local units around `offset`, scaled by the
// object). The outline may be concave; it must not cross itself.
#include <vector>

#include "engine/physics/collider2d.h"

namespace rp {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  void CreateFixtures(b2Body& body, b2FixtureDef& def, Vec2 scale) override;
  bool ShapeChanged() const override { return OffsetChanged() || builtPoints_ != points; }

 private:
  std::vector<Vec2> builtPoints_;
};

}  // namespace rp
