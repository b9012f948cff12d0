#pragma once
// Base of the 2-D trigger colliders. Every collider is a sensor: overlaps raise
// OnTriggerEnter2D / Stay2D / Exit2D on the components of both objects, and nothing is ever
// pushed apart (a collider with isTrigger off behaves exactly like a trigger, the game has
// no solid bodies). The collider follows its object's world transform; scale applies to
// the shape. A collider with no Rigidbody2D above it is static, and two static colliders
// never meet: the moving side (a tool) carries a Dynamic or Kinematic Rigidbody2D.
#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

class b2Body;
struct b2FixtureDef;

namespace rp {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vec2 offset;           // shape centre in the object's local space (scaled with it)
  bool isTrigger = true;  // kept for templates; non-triggers act as triggers too

  // The Rigidbody2D on this object or the nearest parent that has one (null: static).
  Rigidbody2D* attachedRigidbody() const { return rigidbody_.get(); }
  // World-space box around the shape where the object is now; empty (zero size at the
  // object's position) when the collider is off or has no usable shape.
  Rect bounds();
  // True when the world point lies inside the shape (false while the collider is off).
  bool OverlapPoint(Vec2 world);

  // The body joins the world, leaves it, goes; a subclass overriding these calls them.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Adds this collider's shapes to `body`, in body space, for the object's world scale;
  // `def` carries the sensor flag and user data each fixture must be created with.
  // Shapes too small for the physics world are left out.
  virtual void CreateFixtures(b2Body& body, b2FixtureDef& def, Vec2 scale) = 0;
  // True when a shape field changed since the last CreateFixtures.
  virtual bool ShapeChanged() const = 0;
  // Offset scaled as the shape is; records it for ShapeChanged.
  Vec2 ScaledOffset(Vec2 scale);
  bool OffsetChanged() const { return !(builtOffset_ == offset); }

 private:
  friend class Physics2D;

  b2Body* body_ = nullptr;
  Ref<Rigidbody2D> rigidbody_;
  uint64_t id_ = 0;              // creation order, for a stable event order
  uint32_t syncedVersion_ = 0;   // transform version the body was last placed at
  Vec2 builtScale_;               // world scale the fixtures were built for
  Vec2 builtOffset_;
  bool synced_ = false;           // false: place and rebuild at the next sync
  bool active_ = false;           // the body takes part in the world
};

}  // namespace rp
