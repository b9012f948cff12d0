/*
 * Plays one fall as a tween sequence: the move and the growth run together, then the landing
 * callback runs and the drop is given back.
 */
#include "features/foundation/water_drop.h"

#include "common/smart_pool.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace rp {

void WaterDrop::Shooting(float distance, std::function<void()> onLanded) {
  TweenManager& tweens = engine().tweens();
  // A reused drop ended its last fall at full size, so the half size is set on each shot.
  transform().SetLocalScale({0.5f, 0.5f, 1});
  const Vec3 from = transform().position();
  SequenceHandle fall = tweens.Sequence(&lifeToken());
  fall.Append(tweens.Move(transform(), {from.x, from.y - distance, from.z}, kFallTime))
      .Join(tweens.Scale(transform(), Vec3{1, 1, 1}, kFallTime))
      .AppendCallback([this, onLanded = std::move(onLanded)] {
        // Runs the landing before the drop is given back.
        if (onLanded) onLanded();
        if (SmartPool* pool = SmartPool::Instance()) pool->Despawn(&gameObject());
        else engine().scene().Destroy(&gameObject());
      });
}

}  // namespace rp
