#pragma once
// StoryPanel: the full-screen container under the interface root into which the story of
// a level is created. It has no behaviour of its own; the story manager shows and hides it.
#include "engine/component.h"

namespace rp {

class StoryPanel : public Component {};

}  // namespace rp
