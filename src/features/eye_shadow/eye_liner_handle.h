#pragma once
// EyeLinerHandle: the eyeliner coordinator of one character. Each time the liner brush
// arrives at an eye it starts the next liner (in the order they sit among its children),
// and it passes the eye state on to every liner, so painted liners follow the eyes.
#include <vector>

#include "core/character/feature_ref.h"
#include "engine/component.h"
#include "features/eye_shadow/i_eye_liner.h"
#include "features/eyes/i_eye_liner_handle.h"

namespace rp {

class EyeLinerHandle : public Component, public IEyeLinerHandle {
 public:
  std::vector<FeatureRef<IEyeLiner>> ListEyeLiner;  // found among the children
  int cntComplete = 0;                              // liners started; 0 when enabled

  // Finds the liners and listens to the brush's arrivals.
  void Awake() override;
  void OnEnable() override { cntComplete = 0; }

  // Starts the next liner (nothing once both have started).
  void ActiveEyeLiner();
  void ActiveEyeLiner(bool _open) override;
};

}  // namespace rp
