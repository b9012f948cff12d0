#pragma once
// WearPick: how a worn feature puts on an option pick. The layer shows and takes picture
// `spriteIndex` of the pick's side, and goes to point `pointIndex` of the pick's entry in
// the feature's position table (z 0). Its colour is left as it is. What the option list or
// the table lacks is logged; the layer then keeps that part of what it had.
#include <cstddef>

namespace rp {

class DataPick;
class PickPositions;
class SpriteRenderer;

void WearPick(SpriteRenderer& layer, const DataPick& pick, bool isRight, int spriteIndex, const PickPositions& positions,
              size_t pointIndex);

}  // namespace rp
