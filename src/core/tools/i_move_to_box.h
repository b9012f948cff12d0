#pragma once
// A box tool's move back into its box (the mask box, the moisturiser box).
#include <functional>

#include "engine/math.h"

namespace rp {

class IMoveToBox {
 public:
  virtual ~IMoveToBox() = default;
  // Moves to `posMove` (world point); `doneMoveToBox` (may be empty) runs on arrival.
  virtual void MoveToBox(Vec3 posMove, std::function<void()> doneMoveToBox) = 0;
};

}  // namespace rp
