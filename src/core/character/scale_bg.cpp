/*
 * Scales a background uniformly until it covers the view, which is the main camera's for a sprite
 * and the root canvas's for UI. Awake looks up the components first, then runs Scale at once or a
 * frame later. Both branches measure view and picture, pass them to CoverScale and write the
 * result to the transform, or log an error and leave the scale alone when a piece is missing.
 */
#include "core/character/scale_bg.h"

#include <algorithm>

#include "common/delay_utils.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace rp {

namespace {

// The outermost canvas above `go`: its rectangle is the UI root's.
Canvas* RootCanvasOf(const GameObject& go) {
  // The walk goes on to the top of the hierarchy, so the last usable canvas found, the outermost,
  // wins.
  Canvas* root = nullptr;
  for (const Transform* t = &go.transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject().GetComponents<Canvas>())
      if (c->enabled() && !c->destroyRequested()) root = c;
  return root;
}

}  // namespace

// A 1080x1920 view and a 1000x1000 picture give ratios 1.08 and 1.92; 1.92 fills the height and
// crops the sides.
float ScaleBG::CoverScale(Vec2 _view, Vec2 _picture) {
  if (_picture.x <= 0 || _picture.y <= 0) return 1;
  return std::max(_view.x / _picture.x, _view.y / _picture.y);
}

void ScaleBG::Awake() {
  rect = gameObject().GetComponent<RectTransform>();
  spriteRen = gameObject().GetComponent<SpriteRenderer>();
  if (!delay) {
    Scale();
    return;
  }
  // The callback tests this reference because the component may be gone by the next frame.
  Ref<ScaleBG> self(this);
  DelayUtils::DelayOneFrame([self] {
    if (self) self->Scale();
  });
}

void ScaleBG::Scale() {
  if (isSprite)
    ScaleSprite();
  else
    ScaleUi();
}

void ScaleBG::ScaleSprite() {
  SpriteRenderer* renderer = spriteRen.get();
  Camera* camera = Camera::main(engine());
  if (!renderer || !renderer->sprite || !camera) {
    Log().error("ScaleBG on \"{}\": a sprite background needs a sprite renderer with a sprite and a main camera",
                gameObject().name());
    return;
  }
  transform().SetLocalScale({1, 1, 1});
  const Vec2i pixels = camera->pixelSize();
  // orthographicSize is half the view height: 5 gives a height of 10, and 1080x1920 pixels a width
  // of 5.625.
  const float viewHeight = 2 * camera->orthographicSize;
  const Vec2 view{viewHeight * float(pixels.x) / float(pixels.y), viewHeight};
  const float s = CoverScale(view, renderer->sprite->worldSize());
  transform().SetLocalScale({s, s, s});
}

void ScaleBG::ScaleUi() {
  RectTransform* own = rect.get();
  UiImage* image = gameObject().GetComponent<UiImage>();
  Canvas* root = RootCanvasOf(gameObject());
  if (!own || !image || !root) {
    Log().error("ScaleBG on \"{}\": a UI background needs a rectangle and an image under a canvas", gameObject().name());
    return;
  }
  // Must come before the rectangle is read, so that the picture's own size is measured.
  image->SetNativeSize();
  const Rect view = root->canvasRect();
  const Rect picture = own->rect();
  const float s = CoverScale({view.w, view.h}, {picture.w, picture.h});
  transform().SetLocalScale({s, s, s});
}

}  // namespace rp
