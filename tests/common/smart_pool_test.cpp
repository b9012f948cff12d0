/*
 * Exercises pooling per template: Spawn names and places an instance, Despawn deactivates it and
 * keeps it idle, and the next Spawn takes the most recently returned one. The tests follow object
 * pointers and numbered names to tell a reused instance from a new one. They also cover idle
 * instances destroyed from outside, objects that belong to no pool, and templates that are empty
 * or bring their own PoolIdentify.
 */
#include "common/smart_pool.h"

#include <gtest/gtest.h>

#include "common/pool_identify.h"
#include "common/register_common_components.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "support/log_capture.h"

namespace rp {
namespace {

std::shared_ptr<const Template> MakeTemplate(nlohmann::json root) { return Template::FromJson(std::move(root), "test/Drop.json"); }

TEST(SmartPool, NamesInstancesAndReusesTheLastReturnedFirst) {
  Engine engine;
  auto drop = MakeTemplate({{"name", "X"}});
  SmartPool* pools = SmartPool::Instance();
  ASSERT_NE(pools, nullptr);
  std::vector<GameObject*> made;
  // Twelve instances take the suffix past 09, which shows that it is padded to two digits and not
  // cut to one.
  for (int i = 0; i < 12; ++i) made.push_back(pools->Spawn(drop, {float(i), 2, 0}, Quat::Identity()));
  std::vector<std::string> names;
  for (GameObject* go : made) names.push_back(go->name());
  EXPECT_EQ(names, (std::vector<std::string>{"X_00", "X_01", "X_02", "X_03", "X_04", "X_05", "X_06", "X_07", "X_08",
                                             "X_09", "X_10", "X_11"}));

  Pool* pool = pools->GetPool(drop);
  ASSERT_NE(pool->parent(), nullptr);
  EXPECT_EQ(pool->parent()->name(), "X_pool");
  EXPECT_EQ(pool->parent()->transform().parent(), &pools->transform());
  EXPECT_EQ(made[5]->transform().parent(), &pool->parent()->transform());
  EXPECT_EQ(made[5]->transform().position(), (Vec3{5, 2, 0}));

  // Returned in the order 7, 3, so the spawns below must yield 3, then 7, and then a new X_12 once
  // nothing is idle.
  pools->Despawn(made[7]);
  pools->Despawn(made[3]);
  EXPECT_FALSE(made[3]->activeSelf());
  EXPECT_EQ(made[3]->transform().parent(), &pool->parent()->transform());

  const Quat turned = Quat::Euler({0, 0, 90});
  GameObject* again = pools->Spawn(drop, {-1, -2, 0}, turned);
  EXPECT_EQ(again, made[3]);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform().position(), (Vec3{-1, -2, 0}));
  EXPECT_NEAR(again->transform().rotation().z, turned.z, 1e-6f);
  EXPECT_EQ(pools->Spawn(drop, {}, Quat::Identity()), made[7]);
  EXPECT_EQ(pools->Spawn(drop, {}, Quat::Identity())->name(), "X_12");
}

TEST(SmartPool, SkipsIdleInstancesDestroyedByOthers) {
  Engine engine;
  auto drop = MakeTemplate({{"name", "Drop"}});
  SmartPool* pools = SmartPool::Instance();
  GameObject* a = pools->Spawn(drop, {}, Quat::Identity());
  GameObject* b = pools->Spawn(drop, {}, Quat::Identity());
  pools->Despawn(a);
  pools->Despawn(b);
  // No tick follows before the next Spawn, so the pool must already pass over an object that is
  // only marked for destruction.
  engine.scene().Destroy(b);  // the top of the idle stack
  EXPECT_EQ(pools->Spawn(drop, {}, Quat::Identity()), a);
  engine.Tick(1 / 60.f);  // b is gone for good now
  pools->Despawn(a);
  engine.scene().Destroy(a);
  engine.Tick(1 / 60.f);
  GameObject* fresh = pools->Spawn(drop, {}, Quat::Identity());
  ASSERT_NE(fresh, nullptr);
  // Both idle instances are gone, so a new one is made. Numbering counts instances ever created,
  // not those alive, so it continues after 00 and 01.
  EXPECT_EQ(fresh->name(), "Drop_02");
}

TEST(SmartPool, DespawningAnUnpooledObjectDestroysItAtOnce) {
  Engine engine;
  test::LogCapture log;
  GameObject* stray = engine.scene().CreateObject("Stray");
  Ref<GameObject> ref(stray);
  SmartPool::Instance()->Despawn(stray);
  // The reference is empty without a tick in between, so this destruction is not put off to the
  // end of a frame.
  EXPECT_FALSE(ref);
  EXPECT_EQ(log.Count("error: Stray is not exist pool. It will be destroyed"), 1);
}

TEST(SmartPool, TemplateCarryingItsOwnPoolIdentifyIsLogged) {
  Engine engine;
  RegisterCommonComponents(engine.Service<ComponentRegistry>());
  test::LogCapture log;
  auto button = MakeTemplate({{"name", "Btn"}, {"components", {{{"type", "PoolIdentify"}}}}});
  GameObject* go = SmartPool::Instance()->Spawn(button, {}, Quat::Identity());
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(log.Count("PoolIdentify exist in object: Btn_00"), 1);
  // The component from the template is used for the pool's bookkeeping; no second one is added
  // beside it.
  EXPECT_EQ(go->GetComponents<PoolIdentify>().size(), 1u);
  SmartPool::Instance()->Despawn(go);  // still returns to its pool
  EXPECT_EQ(SmartPool::Instance()->Spawn(button, {}, Quat::Identity()), go);
}

TEST(SmartPool, EmptyTemplateSpawnsNothing) {
  Engine engine;
  test::LogCapture log;
  EXPECT_EQ(SmartPool::Instance()->Spawn(nullptr, {}, Quat::Identity()), nullptr);
  EXPECT_EQ(log.Count("error: SmartPool: cannot pool an empty template"), 1);
}

}  // namespace
}  // namespace rp
