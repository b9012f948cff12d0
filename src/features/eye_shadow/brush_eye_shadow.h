#pragma once
// BrushEyeShadow: the eye-shadow brush with its palette. It waits frozen at the tool spawn
// point for the pick, then paints each eye in the pick's strokes, one colour per stroke
// (entry stroke + strokes x eye of the pick's colour list), the first eye after the
// palette animation (the brush takes colour and knocks off the dust), the second without
// it. A pick in the liner list leaves its last stroke of each eye to the thin liner brush;
// a pick in the glitter list replaces it with glitter. After the second eye it hands over
// to the final pick and goes.
#include <memory>

#include "core/data/so_color.h"
#include "core/data/so_option.h"
#include "features/masks/makeup_brush.h"

namespace rp {

class Template;

class BrushEyeShadow : public MakeupBrush {
 public:
  static constexpr float kCameraWait = 1.05f;  // seconds from a camera move to the entrance
  static constexpr const char* kPaletteClip = "using-eye-brush";

  std::shared_ptr<Template> brushEyeliner;  // the thin liner brush
  std::shared_ptr<SO_Color> dataColor;      // the pick's colours, loaded with the pick
  int countComplete = 0;                    // strokes started on the current eye
  int cntStep = 0;                          // strokes per eye
  int doneShadow = 0;                       // eyes finished
  int id = 0;                               // the pick

  const char* LoopSound() const override { return "brush"; }

  // Drag and tilt off; the brush is frozen until the pick.
  void Initialize() override;

 protected:
  // Listens to the pick and to the glitter having landed.
  void AwakeTool() override;
  void OnPassDone() override;

 private:
  void OnPick(const DataPick& _pick);
  // The colour of stroke `_stroke` of the current eye.
  Color StrokeColor(int _stroke) const;
  void Entrance();
  void NextStroke();
  void HandOverToLiner();
  void FinishEye();
  void MoveToSpawnPoint();

  bool waitingPurl_ = false;
};

}  // namespace rp
