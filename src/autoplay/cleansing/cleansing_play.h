#pragma once
// How the built-in player plays the cleansing family's kinds.
namespace rp {

class StrategyTable;

void AddCleansingPlay(StrategyTable& table);

}  // namespace rp
