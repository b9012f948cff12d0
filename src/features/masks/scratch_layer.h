#pragma once
// ScratchLayer: the picture a painted layer shows. It is a copy of the layer's sprite whose
// alpha is cut by the mask (a texel's mask value hides that share of its pixels), kept in
// a streaming sprite placed as the layer's sprite is: after a print only the printed
// rectangle is recomputed and marked dirty, so the renderer re-uploads only that. The
// layer's renderer shows sprite() while the pass lives. The mask covers the picture's
// content (a trimmed layer is painted only where it has pixels); the layer holds its own
// copy of the original pixels, since the sprite gives its up once it is on the device.
#include <memory>

#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

class PaintMask;
class Sprite;

class ScratchLayer {
 public:
  // Longest mask side; larger pictures get a coarser mask.
  static constexpr int kMaxMaskSide = 1024;

  // A layer over `source`, with one mask texel per `downscale` × `downscale` pixels (raised
  // as needed so that no mask side passes kMaxMaskSide). Shows the whole picture at first.
  ScratchLayer(std::shared_ptr<const Sprite> source, int downscale);

  const std::shared_ptr<const Sprite>& source() const { return source_; }
  // The layer's own pixels (the source's content), unpainted.
  const Image& original() const { return original_; }
  // The streaming sprite shown in the layer's place (same placement as the source).
  const std::shared_ptr<Sprite>& sprite() const { return shown_; }
  int downscale() const { return downscale_; }
  // Size of the mask this layer is shown through.
  Vec2i maskSize() const { return maskSize_; }

  // Recomputes the pixels under the mask texels `region` and marks them dirty.
  void Refresh(const PaintMask& mask, RectI region);
  // Recomputes every pixel (after a fill or a clear).
  void RefreshAll(const PaintMask& mask);

 private:
  std::shared_ptr<const Sprite> source_;
  Image original_;
  std::shared_ptr<Sprite> shown_;
  int downscale_ = 1;
  Vec2i maskSize_;
};

}  // namespace rp
