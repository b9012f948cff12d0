#pragma once
// Story1: one line per scene; the story starts as soon as it is created.
#include "story/story_base.h"

namespace rp {

class Story1 : public StoryBase {
 public:
  void Awake() override;
};

}  // namespace rp
