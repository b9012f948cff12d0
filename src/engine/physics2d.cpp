#include "engine/physics2d.h"

namespace rp {
void Physics2D::Step(float) { (void)engine_; }
}  // namespace rp
