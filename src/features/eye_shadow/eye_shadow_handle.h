#pragma once
// EyeShadowHandle: the eye-shadow coordinator of one character. It finds the two eyes'
// shadows among its children (entry 0 is painted first, entry 1 second), learns the pick,
// starts each stroke on the eye being painted and counts the strokes started there. Its
// counters live with the character, so every makeover starts from zero: they are reset
// whenever the handle is enabled (and cntComplete again when the first eye is done). The
// brushes reach the character's coordinator through Current.
#include <memory>
#include <vector>

#include "core/character/feature_ref.h"
#include "core/data/so_diff_make_up.h"
#include "engine/component.h"
#include "features/eye_shadow/i_eye_shadow.h"

namespace rp {

class Engine;

class EyeShadowHandle : public Component {
 public:
  std::vector<FeatureRef<IEyeShadow>> ListEyeShadow;  // found among the children
  int cntStep = 0;         // strokes of the current pick
  int cntComplete = 0;     // strokes started on the current eye
  bool doneRight = false;  // the first eye is done; the second (entry 1) is being painted
  int id = 0;              // the current pick
  std::shared_ptr<SO_DiffMakeUp> _dataDiff;      // picks whose last stroke is the thin liner
  std::shared_ptr<SO_DiffMakeUp> _dataDiffPurl;  // picks whose last stroke is glitter (optional)

  // The coordinator of the character being made over (the last one enabled), or null.
  static EyeShadowHandle* Current(Engine& engine);

  // Finds the eyes, loads the two pick lists and listens to the pick, the finished eye and
  // the glitter.
  void Awake() override;
  // Counters to zero; this becomes the current coordinator.
  void OnEnable() override;

  // Starts the next stroke on the current eye while strokes remain.
  void NextStep();
  // Every eye drops the hint of its stroke.
  void DoneStep();
  // The current pick ends with a stroke of the thin liner brush.
  bool CheckDiff() const;
  // The current pick ends with glitter (never when the level has no glitter list).
  bool CheckDiffPurl() const;
  // The current eye lays the pick's glitter; that counts as its last stroke started.
  void SpawnPurl();

 private:
  IEyeShadow* CurrentEye() const;
};

}  // namespace rp
