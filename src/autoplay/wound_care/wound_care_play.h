#pragma once
// How the built-in player plays the wound-care family's kinds.
namespace rp {

class StrategyTable;

void AddWoundCarePlay(StrategyTable& table);

}  // namespace rp
