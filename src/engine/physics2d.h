#pragma once
// 2-D trigger physics over Box2D: colliders are sensors; the world is stepped in the fixed
// step and overlaps become OnTriggerEnter2D / Stay2D / Exit2D on both objects' components.
#include "engine/component.h"

namespace rp {

class Engine;

class Physics2D {
 public:
  explicit Physics2D(Engine& engine) : engine_(engine) {}
  // Steps the world by one fixed step and delivers the trigger events.
  void Step(float dt);

 private:
  Engine& engine_;
};

// Base of the trigger colliders.
class Collider2D : public Component {};

}  // namespace rp
