#pragma once
// Story5: a story kind of its own for the level templates that name it; it plays like
// Story1 (one line per scene, starting as soon as it is created).
#include "story/story1.h"

namespace rp {

class Story5 : public Story1 {};

}  // namespace rp
