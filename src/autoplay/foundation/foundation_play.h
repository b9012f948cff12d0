#pragma once
// How the built-in player plays the foundation family's kinds.
namespace rp {

class StrategyTable;

void AddFoundationPlay(StrategyTable& table);

}  // namespace rp
