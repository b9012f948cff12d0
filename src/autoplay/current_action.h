#pragma once
// Where the makeover stands: the level, step, action and kind the sequencer is on while the
// makeover screen shows a character, as the built-in player and a run's report see it.
#include <optional>

#include "core/data/type_of_action.h"

namespace rp {

class Engine;

struct ActionKey {
  int level = 0, step = 0, action = 0;
  TypeOfAction kind = TypeOfAction::None;
  bool operator==(const ActionKey&) const = default;
};

// The action being played now; nullopt outside a makeover.
std::optional<ActionKey> CurrentAction(Engine& engine);
// The sequencer has gone past the last action of its script: the level's makeover is over.
bool MakeoverOver();

}  // namespace rp
