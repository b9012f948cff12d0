#pragma once
// How the built-in player plays the accessories family: the accessory lists and the glasses.
namespace rp {

class StrategyTable;

void AddAccessoriesPlay(StrategyTable& table);

}  // namespace rp
