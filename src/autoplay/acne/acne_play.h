#pragma once
// How the built-in player plays the acne family: the acne stick and the nose-strip brush.
namespace rp {

class StrategyTable;

void AddAcnePlay(StrategyTable& table);

}  // namespace rp
