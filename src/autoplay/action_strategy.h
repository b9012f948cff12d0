#pragma once
// ActionStrategy: how a person plays one action kind, written as a routine that watches
// the scene and works the tool with the finger. A strategy is made fresh for every
// action and stopped as soon as the action is over; its routine ends when it has done
// its part (the buttons that follow are the player's common business).
#include "engine/routine/routine.h"

namespace rp {

class PlayContext;

class ActionStrategy {
 public:
  virtual ~ActionStrategy() = default;
  // Plays the action; `ctx` outlives the routine.
  virtual Routine Play(PlayContext& ctx) = 0;
};

}  // namespace rp
