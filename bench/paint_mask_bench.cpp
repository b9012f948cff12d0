// The paint surface's hot path on a 1024×1024 mask: a stroke of 100 brush prints, with the
// progress read after every print as the game's meter does. Incremental keeps the covered
// sum up to date as prints land (the game's way); Rescan sums the whole mask after each
// print (what a per-frame measure of the mask would cost). Both run the same prints in the
// same run, for two brush sizes, so the ratio and the per-print cost can be read off
// directly: a print must cost in proportion to the brush, not the mask. WithLayer adds the
// recomputation of the shown picture under each print on its own (the surface merges the
// overlapping prints of a frame, so this is its most a print costs).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "features/masks/paint_mask.h"
#include "features/masks/scratch_brush.h"
#include "features/masks/scratch_layer.h"

namespace rp {
namespace {

constexpr int kSide = 1024;
constexpr int kPrints = 100;

// A layer picture whose left quarter is see-through, so the cut-off weights matter.
Image Picture() {
  Image image{kSide, kSide, std::vector<uint8_t>(size_t(kSide) * kSide * 4, 255)};
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide / 4; ++x) image.rgba[(size_t(y) * kSide + size_t(x)) * 4 + 3] = 0;
  return image;
}

ScratchBrush SoftBrush(int side) {
  Image image{side, side, std::vector<uint8_t>(size_t(side) * size_t(side) * 4, 255)};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float d = std::hypot(float(x) - float(side) / 2, float(y) - float(side) / 2) / (float(side) / 2);
      image.rgba[(size_t(y) * size_t(side) + size_t(x)) * 4 + 3] = uint8_t(255 * Clamp01(1 - d));
    }
  return ScratchBrush::FromImage(image, {1, 1});
}

// The stroke: a diagonal across the mask.
Vec2 PrintAt(int i) {
  const float t = float(i) / float(kPrints - 1);
  return {100 + t * (kSide - 200), 150 + t * (kSide - 300)};
}

PaintMask MakeMask(const Image& picture) {
  PaintMask mask(kSide, kSide);
  mask.CountFromAlpha(picture, 1, 0.33f);
  return mask;
}

// The slow way: the covered sum of the whole mask, from scratch.
float Rescan(const PaintMask& mask) {
  const auto texels = mask.texels();
  const auto weights = mask.weights();
  int64_t sum = 0, counted = 0;
  for (size_t i = 0; i < texels.size(); ++i) {
    sum += int64_t(texels[i]) * weights[i];
    counted += weights[i];
  }
  return counted ? float(double(sum) / (double(counted) * PaintMask::kFull)) : 0.0f;
}

void Incremental(benchmark::State& state) {
  const Image picture = Picture();
  PaintMask mask = MakeMask(picture);
  const ScratchBrush brush = SoftBrush(int(state.range(0)));
  int blend = 0;
  for (auto _ : state) {
    // Alternate adding and subtracting so the texels never settle at a clamp.
    const auto how = (blend++ & 1) ? PaintMask::Blend::ReverseSubtract : PaintMask::Blend::Add;
    for (int i = 0; i < kPrints; ++i) {
      mask.Stamp(brush, PrintAt(i), how);
      benchmark::DoNotOptimize(mask.Progress());
    }
  }
  state.SetItemsProcessed(state.iterations() * kPrints);
}

void Rescanned(benchmark::State& state) {
  const Image picture = Picture();
  PaintMask mask = MakeMask(picture);
  const ScratchBrush brush = SoftBrush(int(state.range(0)));
  int blend = 0;
  for (auto _ : state) {
    const auto how = (blend++ & 1) ? PaintMask::Blend::ReverseSubtract : PaintMask::Blend::Add;
    for (int i = 0; i < kPrints; ++i) {
      mask.Stamp(brush, PrintAt(i), how);
      benchmark::DoNotOptimize(Rescan(mask));
    }
  }
  state.SetItemsProcessed(state.iterations() * kPrints);
}

void WithLayer(benchmark::State& state) {
  auto sprite = Sprite::FromImage(Picture(), "layer");
  ScratchLayer layer(sprite, 1);
  PaintMask mask = MakeMask(sprite->image());
  const ScratchBrush brush = SoftBrush(int(state.range(0)));
  int blend = 0;
  for (auto _ : state) {
    const auto how = (blend++ & 1) ? PaintMask::Blend::ReverseSubtract : PaintMask::Blend::Add;
    for (int i = 0; i < kPrints; ++i) {
      layer.Refresh(mask, mask.Stamp(brush, PrintAt(i), how));
      benchmark::DoNotOptimize(mask.Progress());
    }
  }
  state.SetItemsProcessed(state.iterations() * kPrints);
}

BENCHMARK(Incremental)->Name("Stroke100/Incremental")->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rescanned)->Name("Stroke100/Rescan")->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(WithLayer)->Name("Stroke100/IncrementalWithLayer")->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rp
