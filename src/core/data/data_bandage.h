#pragma once
// What a bandage peel surface needs to open: which wound it covers and where.
#include <cstdint>

#include "engine/math.h"

namespace rp {

enum class TypeBandage : int32_t { scar = 0, scratch = 1 };

struct DataBandage {
  TypeBandage typeBandage = TypeBandage::scar;
  Vec3 position;  // world point
};

}  // namespace rp
