/*
 * Vibrates, then places one random sparkle copy under this controller, grows it and destroys it
 * after its life.
 */
#include "bonus/sparkle_controller.h"

#include "bonus/bonus_random.h"
#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/tween.h"

namespace rp {

void SparkleController::SpawnSparkle() {
  FeedbackHook::Of(engine()).VibrationLight();
  if (ListSparkle.empty()) return;
  const auto& chosen = ListSparkle[size_t(BonusRandom::Of(engine()).Range(0, int(ListSparkle.size())))];
  if (!chosen) return;
  GameObject* copy = Instantiate(engine(), *chosen, &transform());
  if (!copy) return;
  TweenManager& tweens = engine().tweens();
  Transform& t = copy->transform();
  t.SetLocalScale({0.2f, 0.2f, 1});
  // Grows from 0.2 to 1.3 over the same 1.2 s that the copy lives, so it goes at full size.
  tweens.Scale(t, 1.3f, kSparkleLife).SetEase(Ease::OutQuad).SetLink(copy->lifeToken());
  Ref<GameObject> made(copy);
  // Tied to the copy's life token, and the Ref is checked too, in case the copy goes earlier.
  tweens.DelayedCall(kSparkleLife, [made] {
    if (GameObject* go = made.get()) go->scene().Destroy(go);
  }, &copy->lifeToken());
}

}  // namespace rp
