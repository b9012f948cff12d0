#pragma once
// How the built-in player plays the shaving family: the brow razor and the beard shave.
namespace rp {

class StrategyTable;

void AddShavingPlay(StrategyTable& table);

}  // namespace rp
