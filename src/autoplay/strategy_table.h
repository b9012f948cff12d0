#pragma once
// StrategyTable: which strategy plays which action kind. Kinds without one are played by
// the common buttons alone (or not at all, which the watchdog then reports).
#include <functional>
#include <memory>

#include "autoplay/action_strategy.h"
#include "core/data/type_of_action.h"

namespace rp {

class StrategyTable {
 public:
  using Factory = std::function<std::unique_ptr<ActionStrategy>()>;

  // A new strategy for `kind`, or null when the player has none.
  static std::unique_ptr<ActionStrategy> Make(TypeOfAction kind);
  // True when the player knows how to play `kind`.
  static bool Knows(TypeOfAction kind);
};

}  // namespace rp
