#pragma once
// Marks an object (and the colliders on it and below it) as moving. Dynamic and Kinematic
// bodies both meet static colliders and each other; Static ones meet only moving bodies.
// The trigger world has no gravity and bodies always sit where their transforms put them,
// so gravityScale is kept for templates only and changes nothing.
#include <optional>
#include <string_view>

#include "engine/component.h"
#include "engine/enum_names.h"

namespace rp {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Templates write a body type by name ("Kinematic") or number (0 Dynamic, 1 Kinematic, 2 Static).
template <>
struct EnumNames<RigidbodyType2D> {
  static std::optional<RigidbodyType2D> FromName(std::string_view name);
  static std::optional<RigidbodyType2D> FromInt(int value);
};

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 0;

  // Changes the body type of every collider this body carries.
  void SetBodyType(RigidbodyType2D type);

  // Colliders below pick this body up (or drop it) when it arrives or goes.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void RefreshColliders();
};

}  // namespace rp
