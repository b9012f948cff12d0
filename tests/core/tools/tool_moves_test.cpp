/*
 * Follows a tool through its life: it waits for the camera, flies in to the enable point, is
 * dragged to its spot, flies out to the spawn point and is removed. The first tests call the two
 * moves directly on a placed stick; the later ones go through ToolBoxManager and watch RxManager's
 * channels to see which stage was reached. Stages are told apart by game time, so the ticked
 * seconds must match the lengths of the waits and flights.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/rx_manager.h"
#include "core/tools/i_move_tool_end.h"
#include "core/tools/i_move_tool_spawn.h"
#include "core/tools/move_tool_end.h"
#include "core/tools/move_tool_when_spawn.h"
#include "core/tools/tool_box_manager.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "fixtures/tools/fixture_world.h"

namespace rp {
namespace {

using test::FixtureSpot;
using test::FixtureTool;
using test::FixtureWorld;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The tool-enable point of the fixture camera: (0, -0.4 * 9.6).
constexpr Vec3 kEnablePoint{0, -3.84f, 0};

FixtureTool* PlaceStick(FixtureWorld& world, Vec3 at) {
  GameObject* go = Instantiate(world.engine, "Tools/FixtureStick");
  go->transform().SetPosition(at);
  return go->GetComponent<FixtureTool>();
}

// Counts what one channel delivers, for the whole test.
template <class T>
struct Counter {
  // The callback holds `this`, so a counter must stay where it was made and end its subscription
  // before it dies.
  explicit Counter(Subject<T>& channel) { sub = channel.Subscribe([this](const T&) { ++count; }); }
  ~Counter() { sub.Dispose(); }
  Subscription sub;
  int count = 0;
};

TEST(ToolsToolMoves, TheToolFindsItsMovesAmongInactiveChildren) {
  FixtureWorld world;
  FixtureTool* tool = PlaceStick(world, {});
  GameObject* moves = tool->gameObject().FindChild("Moves");
  ASSERT_NE(moves, nullptr);
  ASSERT_FALSE(moves->activeSelf());
  EXPECT_EQ(tool->moveToolSpawn(), static_cast<IMoveToolSpawn*>(moves->GetComponent<MoveToolWhenSpawn>()));
  EXPECT_EQ(tool->moveToolEnd(), static_cast<IMoveToolEnd*>(moves->GetComponent<MoveToolEnd>()));
  // Two nulls would also compare equal above, so both moves must be shown to exist.
  EXPECT_NE(tool->moveToolSpawn(), nullptr);
  EXPECT_NE(tool->moveToolEnd(), nullptr);
}

TEST(ToolsToolMoves, FlyInEasesToTheEnablePointAndCallsBackOnce) {
  FixtureWorld world;
  FixtureTool* tool = PlaceStick(world, {7, -6, 2});
  int calls = 0;
  tool->moveToolSpawn()->MoveWhenSpawn([&] { ++calls; });
  // Half the time with the default ease (out-quad) covers three quarters of the way.
  world.engine.Tick(0.375f);
  // 1 - 0.5 * 0.5 = 0.75, which puts the tool at (1.75, -4.38, 0.5).
  ExpectNear(tool->transform().position(), Vec3{7, -6, 2} + (kEnablePoint - Vec3{7, -6, 2}) * 0.75f, "halfway");
  EXPECT_EQ(calls, 0);
  world.engine.Tick(0.375f);
  ExpectNear(tool->transform().position(), kEnablePoint, "arrived");
  EXPECT_EQ(calls, 1);
  world.TickSeconds(1);
  EXPECT_EQ(calls, 1);
}

TEST(ToolsToolMoves, FlyOutReturnsToTheSpawnPointCallsBackThenRemovesTheTool) {
  FixtureWorld world;
  ASSERT_NE(Instantiate(world.engine, "ToolBox"), nullptr);
  FixtureTool* tool = PlaceStick(world, kEnablePoint);
  // The raw pointer is no use once the tool is removed; the Ref turns false then and can still be
  // asked.
  Ref<GameObject> object(&tool->gameObject());
  int calls = 0;
  Vec3 whereCalled;
  tool->moveToolEnd()->MoveWhenEndTool([&] {
    ++calls;
    // The tool must still exist when the callback runs, since its removal comes after; the place
    // is copied out because it can't be read later.
    ASSERT_TRUE(object);
    whereCalled = object->transform().position();
  });
  world.TickSeconds(0.9f);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(object);
  world.TickSeconds(0.15f);
  EXPECT_EQ(calls, 1);
  ExpectNear(whereCalled, {7, -6, 0}, "spawn point, z 0");
  EXPECT_FALSE(object);
}

TEST(ToolsToolMoves, DestroyToolMakeUpRemovesTheToolAtOnceAndNoPendingMoveEverCompletes) {
  // Each time falls inside its stage: 0.5 is before 1.05, 1.4 lies between 1.05 and 1.8, and 2.0
  // between 1.8 and 2.3.
  struct Case {
    const char* name;
    const char* tool;
    float publishAt;  // seconds after the spawn
  };
  // Camera wait 1.05 s, fly-in 0.75 s; the cleanser then flies out for 0.5 s.
  const Case cases[] = {
      {"waiting for the camera", "Tools/FixtureStick", 0.5f},
      {"flying in", "Tools/FixtureStick", 1.4f},
      {"flying out", "Tools/FixtureCleanser", 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    ASSERT_NE(Instantiate(world.engine, "ToolBox"), nullptr);
    ToolBoxManager* box = ToolBoxManager::Instance();
    GameObject* spawned =
        box->SpawnTool(world.engine.resources().Load<Template>(c.tool), box->PosSpawnToolMakeUp(), c.tool);
    ASSERT_NE(spawned, nullptr);
    Ref<GameObject> tool(spawned);
    Counter<TypeOfAction> arrived(RxManager::ActiveTool());
    Counter<bool> doneAction(RxManager::DoneActionMakeUp());
    world.TickSeconds(c.publishAt);
    ASSERT_TRUE(tool);
    RxManager::DestroyToolMakeUp().Publish(true);
    // Publish takes effect before it returns: the tool is inactive and no tween is left running,
    // but the object itself is gone only after the next Tick.
    EXPECT_FALSE(tool->activeInHierarchy());
    EXPECT_EQ(world.engine.tweens().activeCount(), 0u);
    // The cleanser has already landed by 2.0 s, so later arrivals are measured against this count
    // and not against zero.
    const int arrivalsBefore = arrived.count;
    world.Tick();
    EXPECT_FALSE(tool);
    world.TickSeconds(3);
    EXPECT_EQ(arrived.count, arrivalsBefore);
    EXPECT_EQ(doneAction.count, 0);
  }
}

TEST(ToolsToolMoves, ADraggedToolFinishesItsSpotFliesOutAndEndsTheAction) {
  FixtureWorld world;
  ASSERT_NE(Instantiate(world.engine, "ToolBox"), nullptr);
  GameObject* spotObject = Instantiate(world.engine, "Features/FixtureSpot");
  spotObject->transform().SetPosition({0, -1, 0});
  auto* spot = spotObject->GetComponent<FixtureSpot>();
  // The counters subscribe before the spawn, because the camera channel is published inside the
  // Spawn call.
  Counter<TypeOfAction> camera(RxManager::ViewCameraByTypeTool());
  Counter<TypeOfAction> arrived(RxManager::ActiveTool());
  Counter<TypeOfAction> doneBrush(RxManager::DoneBrush());
  Counter<bool> doneAction(RxManager::DoneActionMakeUp());

  GameObject* spawned = ToolBoxManager::Instance()->Spawn(TypeOfAction::StickAcne);
  ASSERT_NE(spawned, nullptr);
  Ref<GameObject> tool(spawned);
  auto* fixture = spawned->GetComponent<FixtureTool>();
  EXPECT_EQ(camera.count, 1);
  EXPECT_FALSE(fixture->moveTool()->enabled());
  world.TickSeconds(1.05f + 0.75f);
  EXPECT_EQ(arrived.count, 1);
  EXPECT_TRUE(fixture->moveTool()->enabled());
  ExpectNear(spawned->transform().position(), kEnablePoint, "arrived");

  // Drag the tool up until its tip (0.5 above it) meets the spot.
  world.Down(kEnablePoint.xy());
  world.Tick();
  // A finger move of 2.34 lifts the tool from -3.84 to -1.5 and its tip to -1, where the spot is.
  world.MoveTo({0, -1.5f});
  world.Tick(3);
  EXPECT_TRUE(spot->doneObject);
  EXPECT_EQ(fixture->passes, 1);
  EXPECT_EQ(doneBrush.count, 1);
  // With the spot done the drag is off although the finger is still down. The action ends later,
  // within the second that also removes the tool.
  EXPECT_FALSE(fixture->moveTool()->enabled());
  EXPECT_EQ(doneAction.count, 0);
  world.TickSeconds(1);
  EXPECT_EQ(doneAction.count, 1);
  EXPECT_FALSE(tool);
}

}  // namespace
}  // namespace rp
