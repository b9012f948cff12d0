/*
 * Holds, for one engine, rows that pair an action kind with a factory, and builds a new strategy
 * from the matching row on request. Add checks Find first, so a kind has at most one row.
 */
#include "autoplay/strategy_table.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace rp {

StrategyTable& StrategyTable::Of(Engine& engine) { return engine.Service<StrategyTable>(); }

void StrategyTable::Add(TypeOfAction kind, Factory make) {
  if (Find(kind)) {
    Log().error("built-in player: {} already has a strategy; the first one is kept", ToString(kind));
    return;
  }
  rows_.push_back({kind, std::move(make)});
}

// The result points into rows_, so a later Add may invalidate it; use it at once, as Make does.
const StrategyTable::Row* StrategyTable::Find(TypeOfAction kind) const {
  for (const Row& row : rows_)
    if (row.kind == kind) return &row;
  return nullptr;
}

std::unique_ptr<ActionStrategy> StrategyTable::Make(TypeOfAction kind) const {
  const Row* row = Find(kind);
  return row ? row->make() : nullptr;
}

bool StrategyTable::Knows(TypeOfAction kind) const { return Find(kind) != nullptr; }

}  // namespace rp
