#pragma once
// How the built-in player plays the eyes family: the contact lenses.
namespace rp {

class StrategyTable;

void AddEyesPlay(StrategyTable& table);

}  // namespace rp
