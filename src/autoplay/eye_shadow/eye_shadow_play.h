#pragma once
// How the built-in player plays the eye-shadow family: the eye-shadow brush (with the thin
// liner brush and the glitter some picks bring) and the eyeliner pen.
namespace rp {

class StrategyTable;

void AddEyeShadowPlay(StrategyTable& table);

}  // namespace rp
