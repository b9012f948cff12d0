#pragma once
// HairScissorsStrategy: plays the hair scissors. Once they have come up the player takes
// them and cuts the pieces that can be cut (the beard first, then the long hair): for each,
// nearest first, it brings the blades' tip to one end of the piece's cut line and draws it
// along the line until the piece falls, keeping the finger down from piece to piece. While
// no piece can be cut yet (the long hair waits a moment after the beard) it holds still.
#include <vector>

#include "autoplay/action_strategy.h"
#include "engine/math.h"

namespace rp {

class ObjectCutted;

class HairScissorsStrategy : public ActionStrategy {
 public:
  static constexpr float kTipTolerance = 0.05f;  // world units from a point of the cut line

  Routine Play(PlayContext& ctx) override;

 private:
  // The piece that can be cut now nearest to `from` (world), or null.
  static ObjectCutted* Nearest(PlayContext& ctx, Vec3 from);
  // The cut line across a piece: its trigger's middle, from the end nearer `from` to the
  // other (world points).
  static std::vector<Vec3> CutLine(ObjectCutted& piece, Vec3 from);
};

}  // namespace rp
