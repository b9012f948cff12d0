#pragma once
// StoryScene: one full-screen picture of a story. Switched on, its picture starts black and
// brightens to its own colours over `timeFade` seconds; then `doneFade` runs (the story
// brings up the scene's line). The class is not named Scene, which is the engine's scene
// graph.
#include <functional>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class UiImage;

class StoryScene : public Component {
 public:
  float timeFade = 1;                // seconds from black to the picture
  Ref<UiImage> bg;                   // the picture
  std::function<void()> doneFade;    // what follows the fade

  void OnEnable() override;
};

}  // namespace rp
