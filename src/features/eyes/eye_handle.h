#pragma once
// EyeHandle: the character's eye-state coordinator. It opens and closes the eyes as the
// tools come and go (the eyeliner and mascara follow the same state), arms the eye each
// contact lens is due for and counts the lenses, and winks on the result screens.
// The eye list and the lens count are shared by everything on one engine (the lens case
// reads them through the statics below); the count restarts at 0 whenever a coordinator
// is enabled. Wink pauses come from the coordinator's own generator seeded with
// `winkSeed`, so the same content winks the same way on every run.
#include <cstdint>
#include <random>
#include <vector>

#include "core/character/feature_ref.h"
#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"
#include "features/eyes/i_eye.h"
#include "features/eyes/i_eye_close.h"
#include "features/eyes/i_eye_liner_handle.h"
#include "features/eyes/i_eye_open.h"
#include "features/eyes/i_mascara_handle.h"

namespace rp {

class Engine;

class EyeHandle : public Component {
 public:
  // What the lens tools share with the coordinator, one set per engine.
  struct Statics {
    std::vector<FeatureRef<IEye>> ListEye;  // lens targets, in hierarchy order
    int cntLen = 0;                         // lenses started
  };

  static constexpr float kWinkMinPause = 2;    // seconds open between winks, at least
  static constexpr float kWinkMaxPause = 3;    // and at most
  static constexpr float kWinkClosed = 0.25f;  // seconds a wink keeps the eyes shut

  uint32_t winkSeed = 1;  // seed of the wink pauses (a template setting)

  FeatureRef<IEyeLinerHandle> eyeLinerHandle;  // null when the character has no liner
  FeatureRef<IMascaraHandle> mascaraHandle;    // null when the character has no mascara
  std::vector<FeatureRef<IEyeOpen>> ListEyeOpen;
  std::vector<FeatureRef<IEyeClose>> ListEyeClose;

  // True for the action kinds whose tool works on or near the lids: the eyes shut when
  // such a tool arrives. Every other kind opens them.
  static bool IsClosedEyeKind(TypeOfAction _kind);

  // World x of the eye the next lens goes to (eye cntLen); 0 (logged) when there is none.
  static float GetPosXLen(Engine& engine);
  // Every eye has had its lens (the count has reached the number of eyes).
  static bool CheckCompleteEyeLen(Engine& engine);
  // The same over the current engine (defaults when no engine is alive).
  static float GetPosXLen();
  static bool CheckCompleteEyeLen();
  static int cntLen();
  static Statics& StaticsOf(Engine& engine);

  // Finds the eye pieces among the children (inactive ones included) and listens to the
  // tool, option and wink channels.
  void Awake() override;
  // The lens count starts again.
  void OnEnable() override;

  // Opens (true) or closes (false) the eyes: liner, mascara, open and closed pieces.
  void ActiveEye(bool _open);
  // Starts winking (a running wink starts over).
  void StartWink();
  // Stops winking and leaves the eyes open.
  void StopWink();

 private:
  void OnActiveTool(TypeOfAction _kind);
  Routine Wink();

  std::mt19937 rng_;
  RoutineHandle cor;  // the running wink, if any
};

}  // namespace rp
