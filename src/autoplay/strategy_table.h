#pragma once
// StrategyTable: which strategy plays which action kind, for one engine. Each family's
// strategies are added once by the game (src/autoplay/<family>/); kinds without one are
// played by the common buttons alone (or not at all, which the watchdog then reports).
#include <functional>
#include <memory>
#include <vector>

#include "autoplay/action_strategy.h"
#include "core/data/type_of_action.h"

namespace rp {

class Engine;

class StrategyTable {
 public:
  using Factory = std::function<std::unique_ptr<ActionStrategy>()>;

  // The table of `engine` (empty until the game adds the families' strategies).
  static StrategyTable& Of(Engine& engine);

  // Plays `kind` with a new S for every action; a second strategy for a kind is refused
  // and logged.
  template <class S>
  void Add(TypeOfAction kind) {
    Add(kind, [] { return std::make_unique<S>(); });
  }
  void Add(TypeOfAction kind, Factory make);

  // A new strategy for `kind`, or null when the player has none.
  std::unique_ptr<ActionStrategy> Make(TypeOfAction kind) const;
  // True when the player knows how to play `kind`.
  bool Knows(TypeOfAction kind) const;

 private:
  struct Row {
    TypeOfAction kind;
    Factory make;
  };
  const Row* Find(TypeOfAction kind) const;

  std::vector<Row> rows_;
};

}  // namespace rp
