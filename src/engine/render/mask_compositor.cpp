#include "engine/render/mask_compositor.h"

#include <cmath>

#include "engine/render/sprite_mask.h"
#include "engine/render/world_pass.h"

namespace rp {

namespace {
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}

MaskCompositor::~MaskCompositor() {
  backend_.DestroyTexture(coverage_);
  backend_.DestroyTexture(layer_);
}

bool MaskCompositor::Supported() const {
  for (BlendMode m : {BlendMode::MaskAdd, BlendMode::MaskMultiply, BlendMode::MaskMultiplyInverse, BlendMode::Premultiplied,
                      BlendMode::None})
    if (!backend_.SupportsBlend(m)) return false;
  return true;
}

bool MaskCompositor::EnsureTargets(Vec2i size) {
  if (coverage_ && layer_ && size == size_) return true;
  backend_.DestroyTexture(coverage_);
  backend_.DestroyTexture(layer_);
  // Both start transparent; the layer is cleaned back to transparent after every use.
  coverage_ = backend_.CreateTexture(size.x, size.y, nullptr, false, true);
  layer_ = backend_.CreateTexture(size.x, size.y, nullptr, false, true);
  size_ = size;
  coverageValid_ = false;
  return coverage_ && layer_;
}

void MaskCompositor::DrawQuad(TextureId texture, RectI r, Color color, BlendMode blend) {
  const float x0 = float(r.x), y0 = float(r.y), x1 = float(r.x + r.w), y1 = float(r.y + r.h);
  const float w = float(size_.x), h = float(size_.y);
  const Vertex quad[4] = {{{x0, y0}, color, {x0 / w, y0 / h}},
                          {{x1, y0}, color, {x1 / w, y0 / h}},
                          {{x1, y1}, color, {x1 / w, y1 / h}},
                          {{x0, y1}, color, {x0 / w, y1 / h}}};
  backend_.DrawGeometry(texture, quad, kQuadIndices, blend);
}

void MaskCompositor::DrawMasked(WorldPass& pass, std::span<WorldDrawable* const> run, MaskInteraction mode,
                                std::span<const SpriteMask* const> masks) {
  if (!EnsureTargets(pass.outputSize())) return;
  if (!coverageValid_ || !std::equal(masks.begin(), masks.end(), coverageOf_.begin(), coverageOf_.end())) {
    backend_.SetTarget(coverage_);
    backend_.ClearTarget(Color::Clear());
    for (const SpriteMask* m : masks) m->DrawMask(pass);
    coverageOf_.assign(masks.begin(), masks.end());
    coverageValid_ = true;
  }

  backend_.SetTarget(layer_);
  pass.ResetTouched();
  for (WorldDrawable* d : run) d->DrawWorld(pass);
  const Rect t = pass.touched();
  const int x0 = std::max(0, int(std::floor(t.x))), y0 = std::max(0, int(std::floor(t.y)));
  const int x1 = std::min(size_.x, int(std::ceil(t.x + t.w))), y1 = std::min(size_.y, int(std::ceil(t.y + t.h)));
  if (x1 > x0 && y1 > y0) {
    const RectI r{x0, y0, x1 - x0, y1 - y0};
    DrawQuad(coverage_, r, Color::White(),
             mode == MaskInteraction::VisibleInsideMask ? BlendMode::MaskMultiply : BlendMode::MaskMultiplyInverse);
    // Sprites drawn over a transparent target leave premultiplied colour behind.
    backend_.SetTarget(0);
    DrawQuad(layer_, r, Color::White(), BlendMode::Premultiplied);
    backend_.SetTarget(layer_);
    DrawQuad(0, r, Color::Clear(), BlendMode::None);
  }
  backend_.SetTarget(0);
}

}  // namespace rp
