#include "features/masks/scratch_card.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "features/masks/erase_progress.h"
#include "features/masks/scratch_layer.h"

namespace rp {

namespace {

// Prints along a line lie a quarter of the brush apart, so soft brushes leave no seams.
constexpr float kLineSpacing = 0.25f;

RectI Union(RectI a, RectI b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

int64_t Area(RectI r) { return r.Empty() ? 0 : int64_t(r.w) * int64_t(r.h); }

}  // namespace

ScratchCard::ScratchCard() = default;
ScratchCard::~ScratchCard() = default;

void ScratchCard::SetSurfaceMaterial(std::shared_ptr<Sprite> image) {
  if (!image) {
    layer_.reset();
    return;
  }
  if (layer_ && layer_->source() == image && layerDownscale_ == maskDownscale) return;
  layerDownscale_ = maskDownscale;
  layer_ = std::make_unique<ScratchLayer>(std::move(image), maskDownscale);
}

std::shared_ptr<Sprite> ScratchCard::surfaceSprite() const { return layer_ ? layer_->sprite() : nullptr; }

void ScratchCard::SetBrushMaterial(std::shared_ptr<Sprite> brush) {
  brush_ = std::move(brush);
  ScaleBrush();
}

void ScratchCard::ClearMaterials() {
  layer_.reset();
  brush_.reset();
  stamp_ = {};
  progressCutOff_.reset();
}

bool ScratchCard::Initialize() {
  if (!surface || !layer_) {
    Log().error("ScratchCard on \"{}\": nothing to paint (no {})", gameObject().name(),
                surface ? "surface image" : "surface renderer");
    return false;
  }
  const Vec2i size = layer_->maskSize();
  if (size.x <= 0 || size.y <= 0) {
    Log().error("{}: the picture to paint is empty", layer_->source()->name());
    return false;
  }
  if (mask_.width() != size.x || mask_.height() != size.y) mask_ = PaintMask(size.x, size.y);
  CountTexels();
  ScaleBrush();
  layer_->RefreshAll(mask_);
  hasPrevious_ = false;
  IsScratched = false;
  return true;
}

void ScratchCard::FillInstantly() {
  mask_.Fill();
  isFirstFrame = false;  // the whole mask is set: no stale texels are left to clear
  if (layer_) layer_->RefreshAll(mask_);
}

void ScratchCard::ClearInstantly() {
  mask_.Clear();
  isFirstFrame = false;
  if (layer_) layer_->RefreshAll(mask_);
}

void ScratchCard::ResetMask() {
  if (!layer_) return;
  const Vec2i size = layer_->maskSize();
  mask_ = PaintMask(size.x, size.y);
  CountTexels();
  layer_->RefreshAll(mask_);
}

void ScratchCard::CountTexels() {
  const float cutOff = progressCutOff_.value_or(0.0f);
  if (!mask_.CountFromAlpha(AlphaView::Of(layer_->original()), layer_->downscale(), cutOff))
    Log().warn("{}: no part of the picture reaches the progress cut-off {}; every texel counts",
               layer_->source()->name(), cutOff);
}

void ScratchCard::ScaleBrush() {
  if (!brush_ || !layer_) {
    stamp_ = {};
    return;
  }
  const float f = float(layer_->downscale());
  stamp_ = ScratchBrush::FromSprite(*brush_, {brushScale.x / f, brushScale.y / f});
}

std::optional<Vec2> ScratchCard::BrushTexel() const {
  const GameObject* follow = followTrans.get();
  const Camera* cam = camera.get();
  const SpriteRenderer* renderer = surface.get();
  if (!follow || !cam || !renderer || !layer_) return std::nullopt;
  const Transform& layerTransform = renderer->transform();
  Vec3 screen = cam->WorldToScreenPoint(follow->transform().position());
  // Back from the screen onto the surface's own depth.
  screen.z = cam->WorldToScreenPoint(layerTransform.position()).z;
  Vec3 local = layerTransform.InverseTransformPoint(cam->ScreenToWorldPoint(screen));
  if (renderer->flipX) local.x = -local.x;
  if (renderer->flipY) local.y = -local.y;
  // Onto the picture's content, which is what the mask covers.
  const Sprite& picture = *layer_->source();
  const Rect b = picture.localBounds();
  if (b.w <= 0 || b.h <= 0) return std::nullopt;
  const float f = float(layer_->downscale());
  return Vec2{(local.x - b.x) / b.w * float(picture.content().w) / f,
              (1 - (local.y - b.y) / b.h) * float(picture.content().h) / f};
}

void ScratchCard::Print(Vec2 texel) {
  // Only a print over the layer's own pixels counts: one over a see-through part of the
  // picture paints nothing and plays no tool sound.
  const bool inside = texel.x >= 0 && texel.y >= 0 && texel.x < float(mask_.width()) &&
                      texel.y < float(mask_.height()) && mask_.AnyShownUnder(stamp_, texel);
  if (!inside) {
    isScratching = false;
    return;
  }
  const RectI changed = mask_.Stamp(stamp_, texel, mode_ == ScratchMode::Erase ? PaintMask::Blend::Add
                                                                               : PaintMask::Blend::ReverseSubtract);
  Reshow(changed);
  IsScratched = true;
  isScratching = true;
}

void ScratchCard::Reshow(RectI changed) {
  // The prints of a line overlap by three quarters: their rectangles are merged while the
  // merged one costs no more than recomputing them one by one.
  const RectI merged = Union(pendingShow_, changed);
  if (Area(merged) <= Area(pendingShow_) + Area(changed)) {
    pendingShow_ = merged;
    return;
  }
  layer_->Refresh(mask_, pendingShow_);
  pendingShow_ = changed;
}

void ScratchCard::Line(Vec2 from, Vec2 to) {
  const float spacing = std::max(1.0f, kLineSpacing * float(std::min(stamp_.width(), stamp_.height())));
  const int prints = std::max(1, int(std::ceil(Vec2::Distance(from, to) / spacing)));
  for (int i = 1; i <= prints; ++i) Print(Vec2::Lerp(from, to, float(i) / float(prints)));
}

void ScratchCard::LateUpdate() {
  // The pointer is followed even while the surface waits, so a finger that lands during a
  // pass's set-up starts its stroke as soon as the pass goes live.
  const Input& input = engine().input();
  if (InputEnabled && input.GetMouseButtonDown(0)) {
    stroke_ = true;
    hasPrevious_ = false;
  }
  if (!InputEnabled || !input.GetMouseButton(0)) stroke_ = false;
  if (!init || !layer_ || !surface) return;

  if (isFirstFrame) ClearInstantly();
  IsScratched = false;
  if (stroke_) {
    if (std::optional<Vec2> texel = BrushTexel()) {
      if (hasPrevious_) Line(previous_, *texel);
      else Print(*texel);
      previous_ = *texel;
      hasPrevious_ = true;
    }
  }
  layer_->Refresh(mask_, pendingShow_);
  pendingShow_ = {};
  if (EraseProgress* meter = progress.get()) meter->Step();
}

}  // namespace rp
