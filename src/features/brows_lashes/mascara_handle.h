#pragma once
// MascaraHandle: the coordinator of the two eyes' mascara; it sits under the eye-state
// coordinator, which tells it when the eyes open and close. Each time the wand is ready the
// mascara its count points at becomes due and the count moves on (the wand passes started);
// the wand is done once two passes have started. The count belongs to the character and
// starts at 0 whenever the handle is enabled, so every makeover starts afresh.
#include <vector>

#include "core/character/feature_ref.h"
#include "engine/component.h"
#include "features/brows_lashes/i_brows_lashes_features.h"
#include "features/eyes/i_mascara_handle.h"

namespace rp {

class Engine;

class MascaraHandle : public Component, public IMascaraHandle {
 public:
  static constexpr int kPasses = 2;  // wand passes that finish the mascara

  std::vector<FeatureRef<IMascara>> ListMascara;  // the mascara among its children, in order
  int cntComplete = 0;                            // wand passes started

  // The handle of the character on screen, or null.
  static MascaraHandle* Of(Engine& engine);

  // Finds the mascara (inactive ones included) and listens to ActiveTool.
  void Awake() override;
  void OnEnable() override;

  // The next mascara becomes due, and the count moves on.
  void Active();
  // Two wand passes have started.
  bool CheckComplete() const { return cntComplete == kPasses; }
  // Every mascara's pictures fully shown (true) or hidden (false).
  void ActiveOpenClose(bool _on);
  // Every mascara shows its picture for open (true) or closed (false) eyes.
  void Active(bool _open) override;
};

}  // namespace rp
