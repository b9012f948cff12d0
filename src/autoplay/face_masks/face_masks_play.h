#pragma once
// How the built-in player plays the face-mask family's kinds.
namespace rp {

class StrategyTable;

// The sheet mask (SkinMask) and the eye patches (EyeMask).
void AddFaceMasksPlay(StrategyTable& table);

}  // namespace rp
