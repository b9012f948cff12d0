#pragma once
// OptionPlay: how a person makes the first pick of an action from the option list: waits
// for the list to slide in, looks at the picks a thumb can reach and taps one (drawn from
// the player's seed, so runs with other seeds try other looks). A colour is then confirmed
// with the choose button; a direct pick needs nothing more.
#include <string>
#include <vector>

#include "engine/routine/routine.h"

namespace rp {

class Option;
class PlayContext;

class OptionPlay {
 public:
  static constexpr int kListSettleFrames = 30;  // frames for the list to slide in

  // Taps one pick of the open list. `what` names the list in the progress report.
  static Routine PickDirect(PlayContext& ctx, std::string what);
  // Taps one colour of the open list, then the choose button.
  static Routine PickColour(PlayContext& ctx, std::string what);

  // The tiles of the open lists a person could tap now, in list order.
  static std::vector<Option*> Tiles(PlayContext& ctx);
};

}  // namespace rp
