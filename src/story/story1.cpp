/*
 * Starts playing from Awake, but only after the base has gathered the scenes; before that
 * StartStory would find none and end the story.
 */
#include "story/story1.h"

namespace rp {

void Story1::Awake() {
  StoryBase::Awake();
  StartStory();
}

}  // namespace rp
