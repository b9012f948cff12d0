#include "autoplay/strategy_table.h"

#include <array>
#include <utility>

#include "autoplay/brush_acne_peek_strategy.h"
#include "autoplay/len_strategy.h"
#include "autoplay/stick_acne_strategy.h"

namespace rp {

namespace {

template <class S>
std::unique_ptr<ActionStrategy> MakeOf() {
  return std::make_unique<S>();
}

const std::array<std::pair<TypeOfAction, StrategyTable::Factory>, 3>& Table() {
  static const std::array<std::pair<TypeOfAction, StrategyTable::Factory>, 3> table = {{
      {TypeOfAction::StickAcne, MakeOf<StickAcneStrategy>},
      {TypeOfAction::BrushAcnePeek, MakeOf<BrushAcnePeekStrategy>},
      {TypeOfAction::Len, MakeOf<LenStrategy>},
  }};
  return table;
}

}  // namespace

std::unique_ptr<ActionStrategy> StrategyTable::Make(TypeOfAction kind) {
  for (const auto& [k, make] : Table())
    if (k == kind) return make();
  return nullptr;
}

bool StrategyTable::Knows(TypeOfAction kind) {
  for (const auto& entry : Table())
    if (entry.first == kind) return true;
  return false;
}

}  // namespace rp
