/*
 * Prepares the nose strip when its brush arrives and removes the whole feature when the brush is
 * done. On arrival, EnableSkinMask publishes where the peel-off page belongs and passes the strip
 * layer on for painting. StripCentre finds that place from the strip's visible pixels rather than
 * its pivot, so transparent margins do not shift the page.
 */
#include "features/acne/black_nose.h"

#include <algorithm>

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/paint_layer.h"

namespace rp {

namespace {

// Pixels at least this opaque belong to the visible picture.
constexpr uint8_t kVisibleAlpha = 8;

}  // namespace

void BlackNose::Awake() {
  RxManager::ActiveTool().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::BrushAcnePeek || doneObject) return;
    if (GameObject* hint = suggest.get()) hint->SetActive(true);
    EnableSkinMask();
  });
  RxManager::DoneBrush().Subscribe(*this, [this](const TypeOfAction& kind) {
    if (kind != TypeOfAction::BrushAcnePeek) return;
    doneObject = true;
    gameObject().SetActive(false);
  });
}

void BlackNose::EnableSkinMask() {
  SpriteRenderer* strip = spriteAcnePeek.get();
  if (!strip) {
    Log().error("BlackNose on \"{}\": no nose-strip layer (spriteAcnePeek), so there is no strip to lay",
                gameObject().name());
    return;
  }
  RxManager::NewAcnePeekMask().Publish(StripCentre());
  PaintLayerShownAfter(*this, *strip, ScratchMode::Restore, kStripShowDelay);
}

// Marking the object done also keeps a later brush arrival from showing the hint or opening the
// strip.
void BlackNose::TreatMent() {
  if (SpriteRenderer* blackheads = anceBlack.get()) blackheads->gameObject().SetActive(false);
  doneObject = true;
}

Vec3 BlackNose::StripCentre() const {
  SpriteRenderer* strip = spriteAcnePeek.get();
  if (!strip) return transform().position();
  const Vec3 origin = strip->transform().position();
  const Sprite* picture = strip->sprite.get();
  if (!picture || picture->width() == 0 || picture->height() == 0) return origin;
  const AlphaView alpha = picture->alpha();
  // The bounds start inverted, so the first visible pixel sets all four. If there is none, `right`
  // stays -1, which the check after the loop uses to fall back to the layer's position.
  int left = alpha.width, right = -1, top = alpha.height, bottom = -1;
  for (int y = 0; y < alpha.height; ++y)
    for (int x = 0; x < alpha.width; ++x)
      if (alpha.At(x, y) >= kVisibleAlpha) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return origin;
  // The +1 in u counts the full width of the last pixel: visible columns 2 to 5 of 10 cover 2 to
  // 6, so their middle is 4 and u is 0.4.
  const Rect b = picture->localBounds();  // the content, which the alpha covers
  // Pixel rows run from the top; the picture's own space has y up.
  const float u = (float(left + right) + 1) / 2 / float(alpha.width);
  // Flipped because rows count downwards: visible rows 1 and 2 of 8 have their middle at 2, a
  // quarter from the top, so v is 0.75.
  const float v = 1 - (float(top + bottom) + 1) / 2 / float(alpha.height);
  return strip->transform().TransformPoint({b.x + u * b.w, b.y + v * b.h, 0});
}

}  // namespace rp
