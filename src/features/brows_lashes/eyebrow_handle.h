#pragma once
// EyebrowHandle: the coordinator of the two brows, which serve two actions in turn. When the
// brow razor arrives the brow the razor is due for gets ready to be shaved; when the brow
// brush arrives the brow the brush is due for gets ready to be painted. Each finished brow
// moves its count on: entry 0 (the brow the first eye framing shows) first, then entry 1.
#include <vector>

#include "core/character/feature_ref.h"
#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "features/brows_lashes/i_brows_lashes_features.h"

namespace rp {

class EyebrowHandle : public Component {
 public:
  std::vector<FeatureRef<IEyebrow>> ListEyebrow;  // the brows among its children, in order
  int cntRazor = 0;                               // brows shaved
  int cntBrush = 0;                               // brows painted; 0 whenever it is enabled

  // Finds the brows (inactive ones included) and listens to ActiveTool and DoneBrush.
  void Awake() override;
  void OnEnable() override;

 private:
  // The brow a count points at: entry 0 for a count of 0, entry 1 after.
  IEyebrow* BrowFor(int _count) const;
};

}  // namespace rp
