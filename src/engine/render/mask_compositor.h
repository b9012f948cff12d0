#pragma once
// Draws masked world drawables. The masks' coverage is drawn into an output-sized mask
// target (alpha added up); each masked drawable is drawn into an output-sized layer
// target, multiplied by the coverage (or by its inverse) and laid over the output. Only
// the output area a drawable touches (for one shown inside the masks, only the part of it
// the masks cover) is drawn, multiplied, composited and cleaned afterwards, and only the
// areas the masks covered are cleaned before they are drawn again, so small masked sprites
// cost little on a large output, and a large picture shown through a small mask costs the
// mask's area; one that draws nothing costs no mask. Needs the backend's mask blend modes
// (see Supported).
#include <span>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/world_drawable.h"

namespace rp {

class SpriteMask;
class WorldPass;

class MaskCompositor {
 public:
  explicit MaskCompositor(RenderBackend& backend) : backend_(backend) {}
  MaskCompositor(const MaskCompositor&) = delete;
  MaskCompositor& operator=(const MaskCompositor&) = delete;
  ~MaskCompositor();

  // Whether the backend can do what masking needs.
  bool Supported() const;
  // Forgets the coverage of the previous frame (masks move between frames).
  void BeginFrame() { coverageOf_.clear(); coverageValid_ = false; }
  // Draws `run` (drawables sharing one interaction and one set of masks) into the output.
  void DrawMasked(WorldPass& pass, std::span<WorldDrawable* const> run, MaskInteraction mode,
                  std::span<const SpriteMask* const> masks);

 private:
  bool EnsureTargets(Vec2i size);
  void DrawQuad(TextureId texture, RectI r, Color color, BlendMode blend);
  // The output pixels the pass touched since its last ResetTouched.
  RectI TouchedArea(const WorldPass& pass) const;
  // The box around where `r` meets the areas the coverage target holds mask pixels in
  // (empty when it meets none): outside them the coverage is clear.
  RectI CoveredPart(RectI r) const;
  // Draws `masks` into the coverage target.
  void DrawCoverage(WorldPass& pass, std::span<const SpriteMask* const> masks);

  RenderBackend& backend_;
  Vec2i size_;
  TextureId coverage_ = 0;
  TextureId layer_ = 0;
  std::vector<const SpriteMask*> coverageOf_;  // the masks the coverage target holds
  bool coverageValid_ = false;
  std::vector<RectI> coverageDirty_;  // where the coverage target holds mask pixels
};

}  // namespace rp
