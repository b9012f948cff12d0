#include "engine/render/mask_compositor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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
  // Both start transparent; each is cleaned where it was written before it is used again.
  coverage_ = backend_.CreateTexture(size.x, size.y, nullptr, false, true);
  layer_ = backend_.CreateTexture(size.x, size.y, nullptr, false, true);
  size_ = size;
  coverageValid_ = false;
  coverageDirty_.clear();
  layerDirty_.clear();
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

RectI MaskCompositor::TouchedArea(const WorldPass& pass) const {
  const Rect t = pass.touched();
  const int x0 = std::max(0, int(std::floor(t.x))), y0 = std::max(0, int(std::floor(t.y)));
  const int x1 = std::min(size_.x, int(std::ceil(t.x + t.w))), y1 = std::min(size_.y, int(std::ceil(t.y + t.h)));
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void MaskCompositor::DrawMasked(WorldPass& pass, std::span<WorldDrawable* const> run, MaskInteraction mode,
                                std::span<const SpriteMask* const> masks) {
  if (!EnsureTargets(pass.outputSize())) return;
  const bool inside = mode == MaskInteraction::VisibleInsideMask;
  // Where each drawable lands, learnt before anything is drawn, so that the work covers
  // each one's own area and not the box around drops spread over a face; a drawable that
  // draws nothing (transparent, or off the output) costs no mask at all.
  parts_.clear();
  for (WorldDrawable* d : run) {
    pass.ResetTouched();
    pass.SetMeasuring(true);
    d->DrawWorld(pass);
    pass.SetMeasuring(false);
    if (const RectI r = TouchedArea(pass); !r.Empty()) parts_.push_back({d, r});
  }
  if (parts_.empty()) return;
  if (!coverageValid_ || !std::equal(masks.begin(), masks.end(), coverageOf_.begin(), coverageOf_.end()))
    DrawCoverage(pass, masks);
  if (inside) {
    // Nothing shows outside the masks' coverage: each drawable goes into the layer, and
    // the layer onto the output, only where the two meet.
    for (Part& part : parts_) part.area = CoveredPart(part.area);
    std::erase_if(parts_, [](const Part& part) { return part.area.Empty(); });
  }
  // Drawables whose areas do not overlap share one trip through the layer: each output
  // pixel still meets one of them only, as if they went one at a time, and the device
  // switches targets (and waits for what it drew into them) a few times a run instead
  // of a few times a drawable.
  for (size_t first = 0; first < parts_.size();) {
    size_t end = first + 1;
    while (end < parts_.size() && std::none_of(parts_.begin() + std::ptrdiff_t(first), parts_.begin() + std::ptrdiff_t(end),
                                               [&](const Part& p) { return Overlap(p.area, parts_[end].area); }))
      ++end;
    const std::span<const Part> group(parts_.data() + first, end - first);
    backend_.SetTarget(layer_);
    // The layer is cleaned where the previous trip left pixels, now that it is the target.
    for (const RectI& r : layerDirty_) DrawQuad(0, r, Color::Clear(), BlendMode::None);
    layerDirty_.clear();
    for (const Part& part : group) {
      if (inside) backend_.SetClip(part.area);
      part.drawable->DrawWorld(pass);
      if (inside) backend_.SetClip(std::nullopt);
    }
    for (const Part& part : group)
      DrawQuad(coverage_, part.area, Color::White(), inside ? BlendMode::MaskMultiply : BlendMode::MaskMultiplyInverse);
    // Sprites drawn over a transparent target leave premultiplied colour behind.
    backend_.SetTarget(0);
    for (const Part& part : group) {
      DrawQuad(layer_, part.area, Color::White(), BlendMode::Premultiplied);
      layerDirty_.push_back(part.area);
    }
    first = end;
  }
  backend_.SetTarget(0);
}

bool MaskCompositor::Overlap(RectI a, RectI b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

RectI MaskCompositor::CoveredPart(RectI r) const {
  int x0 = r.x + r.w, y0 = r.y + r.h, x1 = r.x, y1 = r.y;
  for (const RectI& c : coverageDirty_) {
    const int cx0 = std::max(r.x, c.x), cy0 = std::max(r.y, c.y);
    const int cx1 = std::min(r.x + r.w, c.x + c.w), cy1 = std::min(r.y + r.h, c.y + c.h);
    if (cx1 <= cx0 || cy1 <= cy0) continue;
    x0 = std::min(x0, cx0), y0 = std::min(y0, cy0), x1 = std::max(x1, cx1), y1 = std::max(y1, cy1);
  }
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

void MaskCompositor::DrawCoverage(WorldPass& pass, std::span<const SpriteMask* const> masks) {
  backend_.SetTarget(coverage_);
  // Only where the masks drawn last left pixels needs cleaning, not the whole target.
  for (const RectI& r : coverageDirty_) DrawQuad(0, r, Color::Clear(), BlendMode::None);
  coverageDirty_.clear();
  for (const SpriteMask* m : masks) {
    pass.ResetTouched();
    m->DrawMask(pass);
    if (const RectI r = TouchedArea(pass); !r.Empty()) coverageDirty_.push_back(r);
  }
  coverageOf_.assign(masks.begin(), masks.end());
  coverageValid_ = true;
}

}  // namespace rp
