#pragma once
// MakeupBrush: a makeup brush (eye shadow, liners, blush, contour, nose, lipstick) on the
// paint tool's stroke. It paints layers in (Restore), loops its own sound while it prints,
// and most come with a rig: a palette, compact, pot or cap whose clips play on the way in
// (frozen on their first pose until then) and a BrushPalette that tints the bristles and
// the pan with the stroke's colour and puffs the colour dust. The brushes differ only in
// when they arrive and what follows a finished pass.
#include <functional>
#include <string>

#include "core/tools/i_spawn.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "features/masks/paint_tool.h"

namespace rp {

class BrushPalette;
class FieldReader;
class SO_Color;
class SkeletonAnimation;

class MakeupBrush : public PaintTool, public ISpawn {
 public:
  Ref<SkeletonAnimation> skeleton;  // the brush's rig, or null
  Ref<BrushPalette> palette;        // its colour and dust, or null for a brush that carries its powder
  bool isPlayingAudio = false;      // its loop is playing

  // The sound the brush loops while it prints ("brush", "eye_liner", "lipstick").
  virtual const char* LoopSound() const = 0;
  // The colour of the current stroke (white without a palette).
  Color strokeColor() const;

  // Reads the paint tool's fields and the rig and palette.
  static void LoadFields(MakeupBrush& brush, FieldReader& r);

 protected:
  ScratchMode PassDirection() const override { return ScratchMode::Restore; }
  // The loop follows the brush's work on the layer.
  void OnWorking(bool _working) override;

  // Flies out and goes, running `gone` on arrival (at once, then goes, without a fly-out).
  void FlyOut(std::function<void()> gone);
  // FreezeAt and PlayOnce of the paint tool, on the brush's own rig.
  void FreezeAt(const std::string& name) { PaintTool::FreezeAt(skeleton.get(), name); }
  void PlayOnce(const std::string& name, std::function<void()> done) {
    PaintTool::PlayOnce(skeleton.get(), name, std::move(done));
  }
  // The stroke's colour on the bristles and (with `pan`) the pan.
  void SetStrokeColor(Color color, bool pan = true);
  // Entry `index` of a brush colour list; white (logged) when the list is missing or short.
  Color ColorFrom(const SO_Color* list, int index) const;
};

}  // namespace rp
