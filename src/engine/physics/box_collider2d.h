#pragma once
// A rectangle trigger of `size` (local units, scaled by the object) centred on `offset`.
#include "engine/physics/collider2d.h"

namespace rp {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  void CreateFixtures(b2Body& body, b2FixtureDef& def, Vec2 scale) override;
  bool ShapeChanged() const override { return OffsetChanged() || !(builtSize_ == size); }

 private:
  Vec2 builtSize_;
};

}  // namespace rp
