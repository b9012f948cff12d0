/*
 * Gives the pure virtual destructor the body that derived features' destructors call.
 */
#include "core/tools/object_make_up.h"

namespace rp {

ObjectMakeUp::~ObjectMakeUp() = default;

}  // namespace rp
