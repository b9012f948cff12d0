// The foundation over a small face of its own: each drop falls exactly onto its point; the
// puff finishes only once the layer is patted and every point touched, in whatever order,
// and stays at work with the layer done but a point missed; a bottle or puff template
// without its count is refused when it loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_families.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/eyes/eyes_family.h"
#include "features/foundation/apply_foundation.h"
#include "features/foundation/foundation.h"
#include "features/foundation/foundation_family.h"
#include "features/foundation/pos_foundation.h"
#include "features/foundation/water_drop.h"
#include "features/masks/erase_progress.h"
#include "features/masks/masks_family.h"
#include "features/masks/scratch_card_custom.h"
#include "support/log_capture.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp {
namespace {

// Paths in the components start at the face's root, so P1 names its own child as P1/Drop. The
// layer and both drops start with alpha 0, which lets a later alpha of 1 prove that they were
// brought in. The points lie 3 units apart with a radius of 0.3, so their circles do not overlap
// and each can be touched by itself.
const char* kFace = R"({
  "name": "Face",
  "children": [
    { "name": "Foundation", "components": [ { "type": "FaceAfterFoundationCream", "faceFoundation": "Foundation/Layer",
                                              "_diabled": "Foundation/Uneven" } ],
      "children": [
        { "name": "Uneven", "components": [ { "type": "SpriteRenderer" } ] },
        { "name": "Layer", "position": [0, 1, 0], "scale": [5, 6, 1], "components": [
            { "type": "SpriteRenderer", "sprite": "Sprites/Effects/brush_soft_round.svg", "color": [1, 1, 1, 0] } ] } ] },
    { "name": "P1", "position": [-1.5, 1, 0], "components": [
        { "type": "PosFoundation", "cream": "P1/Drop", "suggest": "P1/Hint" }, { "type": "CircleCollider2D", "radius": 0.3 } ],
      "children": [ { "name": "Drop", "components": [ { "type": "SpriteRenderer", "color": [1, 1, 1, 0] } ] },
                    { "name": "Hint", "active": false } ] },
    { "name": "P2", "position": [1.5, 1, 0], "components": [
        { "type": "PosFoundation", "cream": "P2/Drop", "suggest": "P2/Hint" }, { "type": "CircleCollider2D", "radius": 0.3 } ],
      "children": [ { "name": "Drop", "components": [ { "type": "SpriteRenderer", "color": [1, 1, 1, 0] } ] },
                    { "name": "Hint", "active": false } ] }
  ]
})";

// Holds a world with just the families these tests need and a face with two drop points. Tools are
// spawned from the world's box by each test, and their countCream is set to 2 by hand to agree
// with P1 and P2.
struct FoundationScene : ::testing::Test {
  FoundationScene() {
    world.AddFamily<MasksFamily>();
    world.AddFamily<EyesFamily>();
    world.AddFamily<FoundationFamily>();
    FeedbackHook::Set(world.engine, feedback);
    face = Instantiate(world.engine, *Template::FromJson(nlohmann::json::parse(kFace), "foundation face"));
    // Counts each publish whatever its value, so a test can tell an action that ended once from
    // one that ended twice.
    RxManager::DoneActionMakeUp().Subscribe([this](const bool&) { ++actionsDone; });
    // Gives the new face one frame before a test spawns a tool onto it.
    world.Tick();
  }
  template <class F>
  bool TickUntil(F done, float seconds = 10) {
    // The time limit becomes a whole number of frames, rounded down: with a frame of 1/60 s, 2.99
    // s would allow 179 ticks. The condition is asked again after the loop, so success on the last
    // frame still counts and the condition must be free of side effects.
    for (int i = 0; i < int(seconds / test::ToolWorld::kFrame) && !done(); ++i) world.Tick();
    return done();
  }
  // The path must exist, since the result is dereferenced without a check.
  GameObject& At(const char* path) { return *face->FindChild(path); }
  template <class T>
  T* Tool() { return world.engine.scene().FindObjectOfType<T>(); }
  // Presses where the tool stands, lets one frame take the press, then moves. The finger stays
  // down at the end, so whatever is decided on release waits for Lift.
  void DragOnto(GameObject& tool, Vec2 to) {
    world.Down(tool.transform().position().xy());
    world.Tick();
    world.MoveTo(to);
    world.Tick(4);
  }
  void Lift() {
    // Releases at the pointer's current place, so that letting go does not also move the tool.
    world.engine.input().Inject({PointerEvent::Type::Up, world.engine.input().mousePosition()});
    world.Tick(3);
  }
  // The puff ready on the face, its pass live.
  ApplyFoundation* PuffReady() {
    world.box->Spawn(TypeOfAction::ApplyFoundation);
    // An enabled puff is not enough: the tests write to the scratch card's meter, so the card must
    // exist and have finished initializing. EXPECT is used because ASSERT cannot leave a function
    // that returns a value.
    EXPECT_TRUE(TickUntil([&] { return Tool<ApplyFoundation>() && Tool<ApplyFoundation>()->enable &&
                                       ScratchCardCustom::Instance() && !ScratchCardCustom::Instance()->initializing(); }, 4));
    ApplyFoundation* puff = Tool<ApplyFoundation>();
    puff->countCream = 2;
    return puff;
  }

  test::ToolWorld world;
  std::shared_ptr<test::RecordingFeedback> feedback = std::make_shared<test::RecordingFeedback>();
  GameObject* face = nullptr;
  int actionsDone = 0;
};

TEST_F(FoundationScene, EachDropFallsExactlyOntoItsPointThenThePuffComes) {
  GameObject* bottle = world.box->Spawn(TypeOfAction::Foundation);
  ASSERT_NE(bottle, nullptr);
  Foundation* f = bottle->GetComponent<Foundation>();
  // Two drops for the face's two points; the puff is expected only after both have been creamed.
  f->countCream = 2;
  ASSERT_TRUE(TickUntil([&] { return f->moveTool()->enabled(); }, 5));
  EXPECT_EQ(feedback->Count("openLid"), 1);
  EXPECT_TRUE(At("P1/Hint").activeSelf());
  for (const char* point : {"P1", "P2"}) {
    // A drag is begun only while the bottle accepts movement, which the second round has to wait
    // for again.
    ASSERT_TRUE(TickUntil([&] { return f->moveTool()->enabled(); }, 3));
    DragOnto(*bottle, At(point).transform().position().xy());
    Lift();
    // Starts far above the face so the first drop seen replaces it. If no drop ever appears it
    // stays at 1e9 and the landing check fails.
    float lowest = 1e9f;
    // Samples the drops before each tick, for at most 120 frames, so the last height taken is the
    // one just before the point counts as creamed.
    for (int i = 0; i < 120 && !At(point).GetComponent<PosFoundation>()->Creamed(); ++i) {
      for (WaterDrop* drop : world.engine.scene().FindObjectsOfType<WaterDrop>())
        lowest = std::min(lowest, drop->transform().position().y);
      world.Tick();
    }
    EXPECT_TRUE(At(point).GetComponent<PosFoundation>()->Creamed()) << point;
    // Checks both directions: a drop that stops short leaves the lowest height above the point,
    // and one that falls through leaves it below.
    EXPECT_NEAR(lowest, At(point).transform().position().y, 0.08f) << "the drop lands on the point, " << point;
    EXPECT_FLOAT_EQ(At(std::string(point).append("/Drop").c_str()).GetComponent<SpriteRenderer>()->color.a, 1);
  }
  EXPECT_EQ(feedback->Count("press_foundation"), 2);
  ASSERT_TRUE(TickUntil([&] { return Tool<ApplyFoundation>() != nullptr; }, 4)) << "the puff follows the bottle";
}

TEST_F(FoundationScene, ThePuffNeedsEveryPointTouchedAsWellAsTheLayerPatted) {
  ApplyFoundation* puff = PuffReady();
  ASSERT_NE(puff, nullptr);
  EraseProgress& meter = *ScratchCardCustom::Instance()->eraseProgress;
  DragOnto(puff->gameObject(), At("P2").transform().position().xy());
  // Written after the drag and before the lift, because the puff decides on the lift. Zero left
  // satisfies the layer's half of the condition, so only the missed point can hold the puff back.
  meter.currentProgress = 0;  // the whole layer patted
  Lift();
  EXPECT_EQ(puff->Touched(), 1);
  EXPECT_TRUE(puff->enable) << "100 % patted with a point missed: the puff keeps working";
  EXPECT_EQ(actionsDone, 0);
  // An offset of 0.1 is well inside the point's radius of 0.3, so this touches P2 again from a
  // slightly different place.
  DragOnto(puff->gameObject(), At("P2").transform().position().xy() + Vec2{0.1f, 0});
  Lift();
  EXPECT_EQ(puff->Touched(), 1) << "a point counts once";
  // The meter still stands at the finished end and this drag adds the last point, so from here
  // only the held finger keeps the puff going.
  DragOnto(puff->gameObject(), At("P1").transform().position().xy());
  EXPECT_TRUE(puff->enable) << "nothing ends while the finger is down";
  Lift();
  EXPECT_FALSE(puff->enable);
  EXPECT_FALSE(At("Foundation/Uneven").activeSelf()) << "the foundation evens the skin";
  // The puff stops working first and the action ends later, so the count gets up to 3 s to reach
  // one.
  EXPECT_TRUE(TickUntil([&] { return actionsDone == 1; }, 3));
}

TEST_F(FoundationScene, ThePuffDoesNotFinishBelowItsThresholdEvenWithEveryPointTouched) {
  ApplyFoundation* puff = PuffReady();
  ASSERT_NE(puff, nullptr);
  DragOnto(puff->gameObject(), At("P1").transform().position().xy());
  DragOnto(puff->gameObject(), At("P2").transform().position().xy());
  // With a threshold of 0.8 this writes 1 - 0.75 = 0.25 left, so 75 % is patted while both points
  // are touched. The points are taken in the other order than in the test above.
  ScratchCardCustom::Instance()->eraseProgress->currentProgress = 1 - (puff->minCompleteProgress - 0.05f);
  Lift();
  EXPECT_EQ(puff->Touched(), 2);
  EXPECT_TRUE(puff->enable);
}

TEST_F(FoundationScene, ABottleOrPuffWithoutItsCountIsRefusedWhenItLoads) {
  test::LogCapture log;
  for (const char* type : {"Foundation", "ApplyFoundation"}) {
    // The threshold is given so that the drop count is the value left out.
    const std::string json = std::string(R"({"name": "T", "components": [ { "type": ")") + type +
                             R"(", "minCompleteProgress": 0.8 } ] })";
    Instantiate(world.engine, *Template::FromJson(nlohmann::json::parse(json), std::string("no count ") + type));
    // The capture keeps its lines through the loop, so the total is 1 after the bottle and 2 after
    // the puff. Each template must therefore add exactly one error.
    EXPECT_EQ(log.Count("missing: the number of drop points"), type == std::string("Foundation") ? 1 : 2) << type;
  }
}

TEST_F(FoundationScene, AResumedLevelFindsTheFoundationOn) {
  // The one Foundation kind has to restore what bottle and puff leave together: the layer opaque,
  // the uneven skin gone and the points put away.
  ToolFamilies::Of(world.engine).ForceFinishAction(TypeOfAction::Foundation, *face);
  EXPECT_FLOAT_EQ(At("Foundation/Layer").GetComponent<SpriteRenderer>()->color.a, 1);
  EXPECT_FALSE(At("Foundation/Uneven").activeSelf());
  EXPECT_FALSE(At("P1").activeSelf());
}

}  // namespace
}  // namespace rp
