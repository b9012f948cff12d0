#pragma once
// How the built-in player plays the hair family: the nose-hair and hair scissors, the hair
// band and the hairstyle list.
namespace rp {

class StrategyTable;

void AddHairPlay(StrategyTable& table);

}  // namespace rp
