// The glasses she arrives with: only a stroke upwards of at least minDistance that began
// while they were waiting takes them off; they fly off for a second before the level moves
// on; a resumed level takes them off silently.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/data/steps_make_up.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/render/sprite_renderer.h"
#include "features/accessories/accessories_family.h"
#include "features/accessories/glasses.h"
#include "features/hair/hair_test_scene.h"

namespace rp {
namespace {

const char* kFace = R"({
  "name": "Face",
  "children": [ { "name": "Glasses", "position": [0, 1, 0],
    "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Character/leo_05/glasses.svg" },
                    { "type": "Glasses", "tutorial": "Glasses/Hint", "minDistance": 150 } ],
    "children": [ { "name": "Hint", "active": false, "components": [ { "type": "SwipeHint" } ] } ] } ]
})";

constexpr float kPixel = 9.6f * 2 / 1920;  // world units of one screen pixel in the tool world

struct GlassesFixture : ::testing::Test {
  void SetUp() override {
    face = scene.Build(kFace);
    glasses = face->GetComponentInChildren<Glasses>();
    // A level of two glasses actions, so that taking them off moves it on visibly.
    auto steps = std::make_shared<StepsMakeUp>();
    steps->ListStepsMakeUp.push_back(Step{{TypeOfAction::Glasses, TypeOfAction::Glasses}});
    sequencer = StepMakeUpHandle::Instance();
    sequencer->SetStepMakeUp(steps, 0);
  }
  void Wait() { RxManager::ActiveTool().Publish(TypeOfAction::Glasses); }
  // A stroke of the first touch from `from` through `path`, in screen pixels from the
  // glasses, one point a frame; the finger stays down.
  void Stroke(Vec2 from, const std::vector<Vec2>& path) {
    const Vec2 origin{0, 1};
    scene.Down(origin + from * kPixel);
    scene.Tick();
    for (Vec2 p : path) {
      scene.MoveTo(origin + p * kPixel);
      scene.Tick();
    }
  }
  void Lift() {
    scene.engine.input().Inject({PointerEvent::Type::Up, scene.engine.input().mousePosition()});
    scene.Tick(2);
  }

  test::HairScene scene;
  GameObject* face = nullptr;
  Glasses* glasses = nullptr;
  StepMakeUpHandle* sequencer = nullptr;
};

TEST(Glasses, OnlyAStrokeEndingLevelWithOrAboveItsStartAndLongEnoughCounts) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    bool off;
  };
  const Case cases[] = {
      {"straight up, long enough", {{0, 80}, {0, 160}}, true},
      {"up and sideways, long enough", {{60, 60}, {120, 110}}, true},
      {"sideways level with the start", {{100, 0}, {160, 0}}, true},
      {"up, too short", {{0, 70}, {0, 140}}, false},
      {"down, however long", {{0, -150}, {0, -400}, {30, -700}}, false},
      {"a dip below the start that comes back up", {{0, -60}, {0, -120}, {0, -40}, {0, 10}, {0, 170}}, true},
      {"a dip that is long enough only while below", {{0, -200}, {0, -20}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::HairScene local;
    GameObject* localFace = local.Build(kFace);
    Glasses* g = localFace->GetComponentInChildren<Glasses>();
    RxManager::ActiveTool().Publish(TypeOfAction::Glasses);
    ASSERT_FALSE(g->doneCheck);
    const Vec2 origin{0, 1};
    local.Down(origin);
    local.Tick();
    for (Vec2 p : c.path) {
      local.MoveTo(origin + p * kPixel);
      local.Tick();
    }
    EXPECT_EQ(g->doneCheck, c.off);
    EXPECT_EQ(local.feedback->Count("remove_glass"), c.off ? 1 : 0);
  }
}

TEST_F(GlassesFixture, TouchesBeforeTheActionOrAfterTheSwipeAndAFingerHeldFromBeforeLeaveThemAlone) {
  Stroke({0, 0}, {{0, 200}, {0, 400}});
  EXPECT_TRUE(glasses->doneCheck) << "the action has not come yet";
  EXPECT_FALSE(glasses->doneObject);
  // The finger is still down from before when the glasses begin to wait: its moves are not
  // measured, neither from where it landed nor from the corner of the screen.
  Wait();
  ASSERT_FALSE(glasses->doneCheck);
  EXPECT_TRUE(glasses->tutorial->activeSelf());
  for (float y : {500.f, 600.f, 700.f}) {
    scene.MoveTo(Vec2{0, 1} + Vec2{0, y} * kPixel);
    scene.Tick();
  }
  EXPECT_FALSE(glasses->doneCheck);
  Lift();
  Stroke({0, 0}, {{0, 200}});
  EXPECT_TRUE(glasses->doneCheck) << "a new touch counts";
  EXPECT_FALSE(glasses->tutorial->activeSelf());
  Lift();
  Stroke({0, 0}, {{0, 200}});
  EXPECT_EQ(scene.feedback->Count("remove_glass"), 1) << "only once";
}

TEST_F(GlassesFixture, TheyFlyOffForASecondAndThenTheLevelMovesOn) {
  const float y0 = glasses->transform().position().y;
  Wait();
  Stroke({0, 0}, {{0, 200}});
  ASSERT_TRUE(glasses->doneCheck);
  scene.TickSeconds(Glasses::kFlyTime - 0.05f);
  EXPECT_EQ(sequencer->countAction(), 0) << "still flying off";
  scene.TickSeconds(0.1f);
  EXPECT_EQ(sequencer->countAction(), 1);
  EXPECT_NEAR(glasses->transform().position().y, y0 + Glasses::kRise, 1e-3f);
  EXPECT_FLOAT_EQ(glasses->glasses->color.a, 0);
}

TEST_F(GlassesFixture, AResumedLevelTakesThemOffSilently) {
  AccessoriesFamily().ForceFinishAction(TypeOfAction::Glasses, *face);
  EXPECT_FALSE(glasses->gameObject().activeSelf());
  scene.TickSeconds(Glasses::kFlyTime + 0.1f);
  EXPECT_EQ(scene.feedback->Count("remove_glass"), 0);
  EXPECT_EQ(sequencer->countAction(), 0);
}

}  // namespace
}  // namespace rp
