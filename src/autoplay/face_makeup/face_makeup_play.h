#pragma once
// How the built-in player plays the face-makeup family: blush, contour, the nose brushes,
// lipstick and the face decorations.
namespace rp {

class StrategyTable;

void AddFaceMakeupPlay(StrategyTable& table);

}  // namespace rp
