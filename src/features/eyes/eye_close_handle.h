#pragma once
// EyeCloseHandle: wakes the closed-eye pieces below it. They start hidden, and a hidden
// piece would not hear the lash picks made before the eyes first close, so it shows and
// at once hides every piece when it is created.
#include <vector>

#include "core/character/feature_ref.h"
#include "engine/component.h"
#include "features/eyes/i_eye_close.h"

namespace rp {

class EyeCloseHandle : public Component {
 public:
  std::vector<FeatureRef<IEyeClose>> eyeCloses;  // every closed-eye piece below it

  // Finds the pieces (inactive ones included), shows and hides each.
  void Awake() override;
};

}  // namespace rp
