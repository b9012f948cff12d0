#pragma once
// LoadingPanel: the screen the game opens on. While the album makes its items, the bar
// fills over timeLoading seconds; then the very first launch goes straight into the story
// of level 1 (the makeover screen hides its home and settings buttons for that whole first
// makeover), and every later launch lands on the home screen over the salon with the coin
// counter. The loading screen then goes.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class UiImage;

class LoadingPanel : public Component {
 public:
  float timeLoading = 2.0f;  // seconds the bar takes to fill
  Ref<UiImage> imageLine;    // the bar (a filled image)

  void Start() override;

 private:
  // The bar is full: where the game goes from here.
  void LoadingDone();
};

}  // namespace rp
