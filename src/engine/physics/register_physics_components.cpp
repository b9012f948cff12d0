/*
 * Registers the colliders and the rigid body under their template names, each with a reader that
 * fills the component's fields from authored data.
 */
#include <string>

#include "engine/component_registry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace rp {

namespace {

// Reads the fields the three collider types share; each reader then adds its own.
void ReadCollider(Collider2D& c, FieldReader& r) {
  r.Read("offset", c.offset);
  r.Read("isTrigger", c.isTrigger);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, FieldReader& r) {
    ReadCollider(c, r);
    r.Read("size", c.size);
  });
  registry.Add<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, FieldReader& r) {
    ReadCollider(c, r);
    r.Read("radius", c.radius);
  });
  registry.Add<PolygonCollider2D>("PolygonCollider2D", [](PolygonCollider2D& c, FieldReader& r) {
    ReadCollider(c, r);
    r.Read("points", c.points);
    // Leaving the field out raises no error. A list of two points is reported and cleared, and the
    // empty outline then builds no fixtures.
    if (r.Has("points") && c.points.size() < 3) {
      r.Error("points", "a polygon needs at least 3 points, got " + std::to_string(c.points.size()));
      c.points.clear();
    }
  });
  registry.Add<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& rb, FieldReader& r) {
    r.Read("bodyType", rb.bodyType);
    r.Read("gravityScale", rb.gravityScale);
  });
}

}  // namespace rp
