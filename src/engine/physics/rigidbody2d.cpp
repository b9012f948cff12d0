/*
 * Keeps colliders in step with the Rigidbody2D they hang from: when it is enabled, destroyed or
 * given another type, the colliders on and below its object look up their body again.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics2d.h"

namespace rp {

namespace {
// Indexed by enum value, so the order must match RigidbodyType2D.
constexpr std::string_view kBodyTypeNames[] = {"Dynamic", "Kinematic", "Static"};
}

std::optional<RigidbodyType2D> EnumNames<RigidbodyType2D>::FromName(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (name == kBodyTypeNames[i]) return RigidbodyType2D(i);
  return std::nullopt;
}

std::optional<RigidbodyType2D> EnumNames<RigidbodyType2D>::FromInt(int value) {
  if (value < 0 || value > 2) return std::nullopt;
  return RigidbodyType2D(value);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType == type) return;
  // Stored before the refresh, which reads bodyType back through each collider.
  bodyType = type;
  RefreshColliders();
}

void Rigidbody2D::OnEnable() { RefreshColliders(); }

void Rigidbody2D::OnDestroy() { RefreshColliders(); }

void Rigidbody2D::RefreshColliders() {
  Physics2D& physics = engine().physics();
  for (Collider2D* c : gameObject().GetComponentsInChildren<Collider2D>(true))
    if (!c->destroyRequested()) physics.RefreshBodyType(*c);
}

}  // namespace rp
