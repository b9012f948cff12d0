#pragma once
// Story2: one line per scene, except that the last two lines share the last scene: after
// the second-to-last line the picture `character` gives way to `bonngu` (the same scene,
// another moment) and the last line is typed over it. It starts on its first frame.
#include "engine/ref.h"
#include "story/story_base.h"

namespace rp {

class GameObject;

class Story2 : public StoryBase {
 public:
  Ref<GameObject> character;  // shown with the second-to-last line
  Ref<GameObject> bonngu;     // shown instead with the last line

  void Start() override;

 protected:
  void OnTextDone(size_t i) override;
};

}  // namespace rp
