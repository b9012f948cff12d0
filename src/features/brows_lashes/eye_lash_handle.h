#pragma once
// EyeLashHandle: the coordinator of the two eyes' false lashes. The eye its count points at
// is the one being worked: when the tweezers arrive its strip becomes due, when the lash
// brush arrives its lashes go to the paint surface, and each eye brushed in moves the count
// on (entry 0, the eye the first eye framing shows, first).
#include <vector>

#include "core/character/feature_ref.h"
#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "features/brows_lashes/i_brows_lashes_features.h"

namespace rp {

class EyeLashHandle : public Component {
 public:
  std::vector<FeatureRef<IEyeLash>> ListEyeLash;  // the lashes among its children, in order
  int cntComplete = 0;                            // eyes brushed in

  // Finds the lashes (inactive ones included) and listens to ActiveTool and DoneBrush.
  void Awake() override;

 private:
  // The lash of the eye being worked, or null (logged).
  IEyeLash* Current() const;
};

}  // namespace rp
