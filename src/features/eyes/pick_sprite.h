#pragma once
// The picture of one side of an option pick, as the eye features read it. Option lists are
// authored content, so a pick short of the picture asked for is logged (kind, id, side,
// index) and yields null; callers keep what they show.
#include <memory>

namespace rp {

class DataPick;
class Sprite;

// Picture `index` of the pick's right (`isRight`) or left side, or null (logged).
std::shared_ptr<Sprite> PickSprite(const DataPick& pick, bool isRight, int index);

}  // namespace rp
