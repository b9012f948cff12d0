/*
 * Queues the destruction with DelayUtils, whose timer outlives this component, so the callback
 * captures a Ref and tests it before use.
 */
#include "common/delay_destroy.h"

#include "common/delay_utils.h"
#include "engine/game_object.h"
#include "engine/scene.h"

namespace rp {

void DelayDestroy::Awake() {
  Ref<GameObject> self(&gameObject());
  DelayUtils::DelaySeconds(timeDelay, [self] {
    if (GameObject* go = self.get()) go->scene().Destroy(go);
  });
}

}  // namespace rp
