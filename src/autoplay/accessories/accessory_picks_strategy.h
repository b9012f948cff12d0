#pragma once
// AccessoryPicksStrategy: plays an accessory list (a hairstyle, a shirt, a head accessory,
// earrings, a necklace). Once the list has slid in the player tries a few of the items on,
// one tap each (which ones follow from the seed), and keeps the last; the done button that
// ends the action is tapped once it has finished trying. With screenshots asked for, the
// look with the last item on is photographed ("wearing_" + the kind).
#include <vector>

#include "autoplay/action_strategy.h"
#include "core/data/type_of_action.h"

namespace rp {

class Option;

class AccessoryPicksStrategy : public ActionStrategy {
 public:
  static constexpr int kListSettleFrames = 30;  // frames for the list to slide in
  static constexpr int kLookFrames = 20;        // frames spent looking at each item worn
  static constexpr int kMostTries = 3;          // items tried on at most

  explicit AccessoryPicksStrategy(TypeOfAction kind) : kind_(kind) {}
  Routine Play(PlayContext& ctx) override;

 private:
  // The tiles of the open list a person could tap now, in list order.
  static std::vector<Option*> TappableTiles(PlayContext& ctx);

  TypeOfAction kind_;
};

}  // namespace rp
