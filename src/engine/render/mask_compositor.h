#pragma once
// Draws masked world drawables. The masks' coverage is drawn into an output-sized mask
// target (alpha added up); each masked drawable is drawn into an output-sized layer
// target, multiplied by the coverage (or by its inverse) and laid over the output. Only
// the output area a drawable touches (for one shown inside the masks, only the part of it
// the masks cover) is drawn, multiplied, composited and cleaned, and each target is
// cleaned only where it was written, before its next use, so small masked sprites cost
// little on a large output, and a large picture shown through a small mask costs the
// mask's part of it; one that draws nothing costs no mask. Drawables of a run that do not
// overlap go through the layer together. Needs the backend's mask blend modes (see
// Supported).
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

  // A drawable of the run being drawn and the output area it is worked in.
  struct Part {
    WorldDrawable* drawable = nullptr;
    RectI area;
  };
  static bool Overlap(RectI a, RectI b);

  RenderBackend& backend_;
  Vec2i size_;
  TextureId coverage_ = 0;
  TextureId layer_ = 0;
  std::vector<const SpriteMask*> coverageOf_;  // the masks the coverage target holds
  bool coverageValid_ = false;
  std::vector<RectI> coverageDirty_;  // where the coverage target holds mask pixels
  std::vector<RectI> layerDirty_;     // where the layer target holds pixels
  std::vector<Part> parts_;           // reused by every run
};

}  // namespace rp
