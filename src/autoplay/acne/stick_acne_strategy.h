#pragma once
// StickAcneStrategy: plays the acne stick. Once the stick has flown in, the player takes
// it and steers its lancet onto the nearest untouched pimple, holds still while the poke
// plays, and goes on to the next, until the stick turns over; then the same with the
// loop end over every pimple that was poked, until the stick flies out.
#include <functional>

#include "autoplay/action_strategy.h"
#include "engine/math.h"

namespace rp {

class Acne;
class GameObject;
class MoveToolMakeUp;

class StickAcneStrategy : public ActionStrategy {
 public:
  // How close (world units) the tip must come to a pimple's centre before the player
  // stops pushing; the contact itself is the pimple's business.
  static constexpr float kTipTolerance = 0.04f;

  Routine Play(PlayContext& ctx) override;

 private:
  // Works one end of the stick: `tool` finds that end on the screen (null once it is
  // gone) and `wanted` tells the pimples it still has to work.
  Routine WorkEnd(PlayContext& ctx, std::function<GameObject*()> tool, std::function<bool(const Acne&)> wanted,
                  const char* verb);
  // The pimple on the face, still to be worked by this end, nearest to `from`.
  static Acne* Nearest(PlayContext& ctx, Vec3 from, const std::function<bool(const Acne&)>& wanted);
  // The end's drag: whether a finger can move it now.
  static bool Draggable(GameObject* tool);
};

}  // namespace rp
