#pragma once
// Story6: the story kind level six's template names; it plays like Story1 (one line per
// scene, starting as soon as it is created).
#include "story/story1.h"

namespace rp {

class Story6 : public Story1 {};

}  // namespace rp
