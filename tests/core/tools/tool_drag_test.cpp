/*
 * Checks how the fixture stick follows a finger, stays within the view and leans while the screen
 * is touched. A grab fixes the distance between tool and finger, so an expected position is the
 * tool's place plus the finger's way since that grab, clamped to the view. The tests run a frame
 * after input before they read the result, and every table row gets a fresh world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/fix_layer_setting.h"
#include "core/tools/move_tool_make_up.h"
#include "engine/template.h"
#include "fixtures/tools/fixture_world.h"

namespace rp {
namespace {

using test::FixtureTool;
using test::FixtureWorld;

void ExpectNear(Vec3 actual, Vec2 expected, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A fixture stick at `at` with its drag switched on, as after its fly-in.
Transform& PlaceDraggable(FixtureWorld& world, Vec2 at) {
  GameObject* go = Instantiate(world.engine, "Tools/FixtureStick");
  go->transform().SetPosition({at, 0});
  go->GetComponent<FixtureTool>()->moveTool()->SetEnabled(true);
  world.Tick();
  return go->transform();
}

// Lands a finger at `down`, then moves it to each point in turn, a frame each.
void Drag(FixtureWorld& world, Vec2 down, std::initializer_list<Vec2> path) {
  // The landing gets a frame of its own, so the grab is taken at `down`. An empty path only lands
  // the finger, which is still down on return.
  world.Down(down);
  world.Tick();
  for (Vec2 p : path) {
    world.MoveTo(p);
    world.Tick();
  }
}

TEST(ToolsToolDrag, FollowsInsideTheViewComesBackFromOutsideAndStaysClamped) {
  // The fixture view spans x -5.4..5.4 and y -9.6..9.6.
  struct Case {
    const char* name;
    Vec2 tool, down, to, expected;
  };
  // Expected is tool + (to - down), then the clamp: -6 + 0.2 = -5.8 becomes -5.4. A tool outside
  // must be led back on every side it is out of: below left, a move of (1, -0.5) holds back x as
  // well as y.
  const Case cases[] = {
      {"inside follows, keeping its distance", {0, 0}, {1, 1}, {2, 0.5f}, {1, -0.5f}},
      {"outside left, dragged right, follows", {-6, 0}, {-4, 0}, {-3, 0}, {-5, 0}},
      {"outside left, dragged left, stays", {-6, 0}, {-4, 0}, {-5, 0}, {-6, 0}},
      {"outside right, dragged left, follows", {6, 1}, {4, 1}, {3, 1}, {5, 1}},
      {"outside right, dragged right, stays", {6, 1}, {4, 1}, {5, 1}, {6, 1}},
      {"below, dragged up, follows", {0, -10}, {0, -9}, {0, -8}, {0, -9}},
      {"below, dragged down, stays", {0, -10}, {0, -8}, {0, -9}, {0, -10}},
      {"above, dragged down, follows", {1, 10}, {1, 9}, {1, 8}, {1, 9}},
      {"below left, dragged right and up, follows", {-6, -10}, {-4, -8}, {-3, -7}, {-5, -9}},
      {"below left, dragged right but down, stays", {-6, -10}, {-4, -8}, {-3, -8.5f}, {-6, -10}},
      {"a small way back in is clamped to the edge", {-6, 0}, {-4, 0}, {-3.8f, 0}, {-5.4f, 0}},
      {"clamped at the right edge", {5, 0}, {5, 0}, {7, 0}, {5.4f, 0}},
      {"clamped at the top edge", {0, 9}, {0, 9}, {0, 11}, {0, 9.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world;
    Transform& tool = PlaceDraggable(world, c.tool);
    Drag(world, c.down, {c.to});
    ExpectNear(tool.position(), c.expected);
  }
}

TEST(ToolsToolDrag, ASecondTouchRetakesTheGrabInsteadOfJumpingToTheFinger) {
  FixtureWorld world;
  Transform& tool = PlaceDraggable(world, {0, 0});
  Drag(world, {1, 0}, {{2, 0}});
  ExpectNear(tool.position(), {1, 0}, "first drag");
  world.Up({2, 0});
  world.Tick(2);
  // With the first grab kept, 1 to the left of the finger, the tool would jump to (-4, -3) here.
  Drag(world, {-3, -3}, {});
  ExpectNear(tool.position(), {1, 0}, "landing far away");
  world.MoveTo({-2, -3});
  world.Tick();
  ExpectNear(tool.position(), {2, 0}, "second drag moves by the finger's move");
}

TEST(ToolsToolDrag, AGrabAtTheWorldOriginIsAGrabLikeAnyOther) {
  FixtureWorld world;
  Transform& tool = PlaceDraggable(world, {1, 0});
  // A grab point of (0, 0) must not be taken for no grab, or the first move would be lost and x
  // stay 1.
  Drag(world, {0, 0}, {{1, 0}});
  ExpectNear(tool.position(), {2, 0}, "follows from the first move");
  world.MoveTo({0.5f, 1});
  world.Tick();
  ExpectNear(tool.position(), {1.5f, 1});
}

TEST(ToolsToolDrag, HoldsStillWhileASettingsLayerIsOpenAndRegrabsAfterwards) {
  FixtureWorld world;
  Transform& tool = PlaceDraggable(world, {0, 0});
  auto* overlay = world.engine.scene().CreateObject("SettingsLayer")->AddComponent<FixLayerSetting>();
  ASSERT_TRUE(FixLayerSetting::IsActive(world.engine));
  Drag(world, {1, 0}, {{2, 0}, {3, 1}});
  ExpectNear(tool.position(), {0, 0}, "frozen");
  overlay->SetEnabled(false);
  // This frame takes a new grab with the finger at (3, 1) and the tool at (0, 0). Measured from
  // the landing at (1, 0), the next move would give (3, 1).
  world.Tick();
  world.MoveTo({4, 1});
  world.Tick();
  ExpectNear(tool.position(), {1, 0}, "follows the move made after the layer closed");
}

TEST(ToolsToolDrag, SwitchingTheDragOnMidTouchTakesAFreshGrab) {
  FixtureWorld world;
  Transform& tool = PlaceDraggable(world, {0, 0});
  auto* drag = tool.gameObject().GetComponent<FixtureTool>()->moveTool();
  Drag(world, {1, 0}, {{2, 0}});
  drag->SetEnabled(false);
  world.MoveTo({3, 0});
  world.Tick();
  ExpectNear(tool.position(), {1, 0}, "off: stays");
  drag->SetEnabled(true);
  // Grabbing afresh at x 3, 2 away from the tool, makes 3.5 give 1.5; the old distance of 1 would
  // give 2.5.
  world.Tick();
  world.MoveTo({3.5f, 0});
  world.Tick();
  ExpectNear(tool.position(), {1.5f, 0}, "on again: no jump");
}

// The tool's lean about the screen axis, in -180..180 degrees.
float Lean(const Transform& t) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350 becomes
  // -10, -350 becomes 10.
  float z = std::fmod(t.eulerAngles().z, 360.f);
  if (z > 180) z -= 360;
  if (z < -180) z += 360;
  return z;
}

TEST(ToolsToolDrag, LeansByAQuarterOfItsAuthoredTiltTowardsTheEdgeWhileTouched) {
  // The fixture stick authors maxRotate 40: a quarter, 10 degrees, at the edge.
  struct Case {
    float x, lean;
  };
  const Case cases[] = {{0, 0}, {5.4f, 10}, {-5.4f, -10}, {2.7f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x));
    FixtureWorld world;
    GameObject* go = Instantiate(world.engine, "Tools/FixtureStick");
    go->transform().SetPosition({c.x, 2, 0});
    world.Tick();
    EXPECT_NEAR(Lean(go->transform()), 0, 1e-3f) << "untouched";
    // The finger lands on the same point in each case, so the differing leans can come only from
    // the tool's own x.
    world.Down({-1, -8});
    world.Tick();
    EXPECT_NEAR(Lean(go->transform()), c.lean, 1e-3f);
  }
}

}  // namespace
}  // namespace rp
