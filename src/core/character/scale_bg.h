#pragma once
// ScaleBG: makes a background cover the whole view, cropping its longer side. A sprite
// background is scaled to the camera's view; a UI background is sized to its picture and
// scaled to the UI root's rectangle. With `delay` the scaling waits for the end of the
// first frame (for backgrounds whose camera or canvas settles during it).
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

class RectTransform;
class SpriteRenderer;

class ScaleBG : public Component {
 public:
  Ref<RectTransform> rect;          // taken when created (UI backgrounds)
  bool delay = false;
  bool isSprite = false;
  Ref<SpriteRenderer> spriteRen;    // taken when created (sprite backgrounds)

  // The uniform scale that makes a picture of `_picture` size cover a view of `_view` size
  // (the larger of the two ratios); 1 for a picture with no area.
  static float CoverScale(Vec2 _view, Vec2 _picture);

  // Takes the renderer and rectangle; scales now or at the end of the frame.
  void Awake() override;
  // Scales the background to cover the view as it is now.
  void Scale();

 private:
  void ScaleSprite();
  void ScaleUi();
};

}  // namespace rp
