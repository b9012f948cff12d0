/*
 * Runs an engine in fixed steps to check two components that destroy their own object after a wait
 * in game time, one waiting once and the other afresh from each enabling; a Ref that turns false
 * shows that the object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/de_spawn_by_time.h"
#include "common/delay_destroy.h"
#include "engine/engine.h"
#include "engine/scene.h"

namespace rp {
namespace {

constexpr float kFrame = 1 / 60.f;

void TickFor(Engine& engine, float seconds) {
  // Rounding keeps the frame count exact: 0.4 s is 24 frames, where a float quotient just under 24
  // would be cut to 23.
  for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) engine.Tick(kFrame);
}

TEST(DelayDestroy, RemovesItsObjectAfterTheDelayOfGameTime) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("Splash");
  engine.scene().BeginBatch();  // as a template would: the field is set before Awake
  go->AddComponent<DelayDestroy>()->timeDelay = 0.5f;
  engine.scene().EndBatch();
  Ref<GameObject> ref(go);
  TickFor(engine, 0.4f);
  engine.time().timeScale = 0;  // a paused game holds the wait
  TickFor(engine, 1.0f);
  EXPECT_TRUE(ref);
  engine.time().timeScale = 1;
  TickFor(engine, 0.2f);
  EXPECT_FALSE(ref);
}

TEST(DeSpawnByTime, EachEnablingWaitsAfreshThenDestroys) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("Drop");
  go->SetActive(false);
  go->AddComponent<DeSpawnByTime>()->time = 1.0f;
  Ref<GameObject> ref(go);
  go->SetActive(true);
  TickFor(engine, 0.5f);
  go->SetActive(false);  // the wait is called off
  TickFor(engine, 2.0f);
  EXPECT_TRUE(ref);
  go->SetActive(true);
  // Had the first 0.5 s counted, the object would go within these 0.9 s.
  TickFor(engine, 0.9f);
  EXPECT_TRUE(ref);
  TickFor(engine, 0.2f);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace rp
