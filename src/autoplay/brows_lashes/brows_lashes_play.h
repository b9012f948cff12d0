#pragma once
// How the built-in player plays the brows, lashes and mascara family: the brow brush, the
// lash tweezers with their lash brush, and the mascara wand.
namespace rp {

class StrategyTable;

void AddBrowsLashesPlay(StrategyTable& table);

}  // namespace rp
