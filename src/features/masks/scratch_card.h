#pragma once
// ScratchCard: the paint surface. While `init` is set it follows the primary pointer's
// strokes: each frame of a stroke the driving point (the tool's brush point) is projected
// to the screen by the camera and from there onto the surface's picture; the stroke's first
// position prints one brush print, each later one a line of prints from the previous
// position, so fast strokes leave no gaps. A print over the picture's own pixels (any alpha
// under the brush) goes into the mask (added in Erase, subtracted in Restore) and shows at
// once in the layer, and sets both IsScratched and the tool box's is-scratching flag; a
// print off the picture, or over a see-through part of it, draws nothing and clears the
// tool box's flag, so a tool's loop is silent there. It brushes in LateUpdate, after the tools have moved, and
// then steps its meter.
//
// Its "materials" are what a pass paints with: the surface image (the layer's picture,
// shown through the mask), the brush picture and the progress measure (the alpha
// cut-off). The manager makes them when a pass starts and drops them when it ends.
#include <memory>
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "features/masks/paint_mask.h"
#include "features/masks/scratch_brush.h"
#include "features/masks/scratch_mode.h"

namespace rp {

class Camera;
class EraseProgress;
class GameObject;
class ScratchLayer;
class Sprite;
class SpriteRenderer;

class ScratchCard : public Component {
 public:
  ScratchCard();
  ~ScratchCard() override;

  Ref<Camera> camera;            // projects the driving point to the screen
  Vec2 brushScale{1, 1};         // brush pixels to picture pixels, per axis
  Ref<GameObject> followTrans;   // the driving point; none (or gone): nothing prints
  bool InputEnabled = true;      // off: no stroke begins
  int maskDownscale = 1;         // picture pixels per mask texel, per axis
  bool init = false;             // the surface works only while set
  bool isFirstFrame = false;     // the mask is cleared on the next working frame
  bool IsScratched = false;      // a print landed in the mask this frame
  // A print of the current pass landed on the layer, and no print has landed off it since:
  // the brush is working the surface (its loop sound plays). Cleared when a pass begins or ends.
  bool isScratching = false;
  Ref<SpriteRenderer> surface;   // the layer's renderer, which shows the painted picture
  Ref<EraseProgress> progress;   // the meter stepped after each working frame

  ScratchMode mode() const { return mode_; }
  // Erase prints add to the mask, Restore prints subtract from it.
  void SetMode(ScratchMode _mode) { mode_ = _mode; }

  // Paints `image` from now on (a new surface material unless it already shows `image`
  // at the current downscale). The mask is sized to it by Initialize.
  void SetSurfaceMaterial(std::shared_ptr<Sprite> image);
  bool hasSurfaceMaterial() const { return layer_ != nullptr; }
  // The sprite the layer shows instead of its own picture; null without a surface material.
  std::shared_ptr<Sprite> surfaceSprite() const;
  // Prints with `brush` from now on (its alpha is the print).
  void SetBrushMaterial(std::shared_ptr<Sprite> brush);
  bool hasBrushMaterial() const { return brush_ != nullptr; }
  // Measures with an alpha cut-off (0..1): texels whose picture alpha lies below it do not
  // count; 0 counts every texel.
  void SetProgressMaterial(float cutOff) { progressCutOff_ = cutOff; }
  // Drops all three; the surface paints nothing until it gets new ones.
  void ClearMaterials();

  // Fits the mask to the surface image, works out which texels count, scales the brush and
  // forgets any stroke position. False (logged) when there is no surface, no surface image
  // or an empty one.
  // Does not set `init`: the pass goes live when its owner says so.
  bool Initialize();
  // Every mask texel to hidden / to shown, at once (either ends a pending first-frame clear).
  void FillInstantly();
  void ClearInstantly();
  // Makes a new, cleared mask for the surface image.
  void ResetMask();

  // The mask's progress now (mean texel over the counted texels, 0..1).
  float Progress() const { return mask_.Progress(); }
  const PaintMask& mask() const { return mask_; }

  void LateUpdate() override;

 private:
  // Where the driving point lies on the mask (texels), if it can be found.
  std::optional<Vec2> BrushTexel() const;
  void Print(Vec2 texel);
  // Shows the printed texels `changed` in the layer (now, or with the frame's other prints).
  void Reshow(RectI changed);
  void Line(Vec2 from, Vec2 to);
  void CountTexels();
  void ScaleBrush();

  ScratchMode mode_ = ScratchMode::Erase;
  PaintMask mask_;
  std::unique_ptr<ScratchLayer> layer_;
  int layerDownscale_ = 0;  // the downscale layer_ was asked for
  std::shared_ptr<Sprite> brush_;
  ScratchBrush stamp_;
  std::optional<float> progressCutOff_;
  RectI pendingShow_;  // printed this frame, not yet shown
  bool stroke_ = false;
  bool hasPrevious_ = false;
  Vec2 previous_;
};

}  // namespace rp
