#pragma once
// DarkEyeHandle: the coordinator of the dark circles under the character's eyes. The eye
// patches go on one circle at a time, in the order of its children (the right eye first):
// each time the patch tool arrives (ActiveTool with EyeMask) the next circle is armed and
// the count of patches started (DarkCircleCounter, which the peel-off overlays read to tell
// the eyes apart) grows by one. The count restarts at 0 whenever a coordinator is enabled.
// The circles and the count are shared by everything on one engine: the patch tool reads
// them through the statics below.
#include <vector>

#include "core/character/feature_ref.h"
#include "engine/component.h"
#include "features/face_masks/i_face_mask_features.h"

namespace rp {

class Engine;

class DarkEyeHandle : public Component {
 public:
  // The dark circles of the character on screen, entry 0 first.
  struct Statics {
    std::vector<FeatureRef<IEyeDark>> eyeDarks;
  };

  static Statics& StaticsOf(Engine& engine);
  // Patches started so far.
  static int cntComplete(Engine& engine);
  // Every circle has had its patch (the count has reached the number of circles).
  static bool CheckComplete(Engine& engine);
  // World x of the circle the next patch goes to (circle cntComplete); 0 when there is none.
  static float GetPosX(Engine& engine);
  // Arms the next circle and counts it; nothing once every circle has had its patch.
  static void ActiveEyeDark(Engine& engine);

  // Finds the circles among its children (inactive ones included) and listens to ActiveTool.
  void Awake() override;
  // The count starts again.
  void OnEnable() override;
};

}  // namespace rp
