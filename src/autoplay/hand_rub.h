#pragma once
// HandRub: how a person massages with the hands: once they can be taken, the finger holds
// them and rubs them back and forth across the face, without letting go, until they have
// done their work and gone.
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/routine/routine.h"

namespace rp {

class GameObject;
class PlayContext;

class HandRub {
 public:
  static constexpr float kHalfWidth = 1.4f;   // world units either side of the face's middle
  static constexpr float kHalfHeight = 0.8f;  // and above and below it
  static constexpr float kTolerance = 0.1f;

  // Rubs the hands `hands` gives (null: gone) across `face` (the face's middle, world) until
  // they go. With a `photo` name, photographs the screen once `halfway()` holds (when
  // screenshots are asked for).
  static Routine Rub(PlayContext& ctx, std::function<GameObject*()> hands, Vec3 face, std::string what,
                     std::function<bool()> halfway = {}, std::string photo = "");
};

}  // namespace rp
