#pragma once
// A circle trigger of `radius` centred on `offset`; the radius grows with the larger of the
// object's two scale factors.
#include "engine/physics/collider2d.h"

namespace rp {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void CreateFixtures(b2Body& body, b2FixtureDef& def, Vec2 scale) override;
  bool ShapeChanged() const override { return OffsetChanged() || builtRadius_ != radius; }

 private:
  float builtRadius_ = 0;
};

}  // namespace rp
