// The eyeliner pen on Ava's eyes: one liner per eye painted on the closed lid, the cap
// taken off only once, the second entrance 1.01 s after the first eye, and the liners
// following the eye state once painted, whether or not they had a hint.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "features/eye_shadow/brush_eye_liner.h"
#include "features/eye_shadow/eye_liner.h"
#include "features/eye_shadow/eye_liner_handle.h"
#include "features/eye_shadow/makeup_scene.h"
#include "features/eyes/eye_handle.h"
#include "support/log_capture.h"

namespace rp {
namespace {

constexpr int kPick = 2;

// Each test starts with the face built, the pen spawned and its pick already published, but with
// no frame run since, so the pen's way in to the first eye still lies ahead.
struct LinerFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_NE(scene.BuildFace(), nullptr);
    // The conditional yields one of the two pointers as an assignable value, so a single statement
    // files each liner under its side. A face lacking a side leaves that pointer null, which the
    // assertion below catches before a test can use it.
    for (EyeLiner* liner : scene.face->GetComponentsInChildren<EyeLiner>(true)) (liner->isRight ? right : left) = liner;
    ASSERT_TRUE(right && left);
    eyes = scene.face->GetComponentInChildren<EyeHandle>(true);
    brush = scene.box->Spawn(TypeOfAction::BrushEyeLiner)->GetComponent<BrushEyeLiner>();
    ASSERT_NE(brush, nullptr);
    // Publishing comes last, so that the face's liners and the pen both exist when the pick goes
    // out.
    scene.Choose(TypeOfAction::BrushEyeLiner, kPick);
  }

  test::MakeupScene scene;
  EyeLiner* right = nullptr;
  EyeLiner* left = nullptr;
  EyeHandle* eyes = nullptr;
  BrushEyeLiner* brush = nullptr;
};

TEST_F(LinerFixture, PaintsEachEyesClosedLidLinerThenHandsOverToTheFinalPick) {
  test::LogCapture log;
  SkeletonAnimation* rig = brush->skeleton.get();
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(rig->currentClip(), "idle") << "the cap came off on the way in";
  EXPECT_TRUE(brush->isOpened);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &right->close->gameObject()) << "the right eye first, on its closed lid";
  EXPECT_TRUE(right->suggestSpawn->activeSelf());
  scene.Paint();
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushEyeLiner});
  EXPECT_TRUE(right->doneEye);
  EXPECT_FALSE(left->doneEye);
  EXPECT_EQ(right->suggestSpawn.get(), nullptr) << "its hint goes";

  // The second entrance starts 1.01 s later and, the cap being off, arrives with its
  // fly-in (0.75 s).
  ASSERT_EQ(scene.arrivals.size(), 1u);
  // Paint has already run three frames of the wait, hence the three subtracted here. That puts
  // this check about 1.71 s after the stroke, just short of the expected 1.76 s, and the next 0.1
  // s carries the clock past it.
  scene.TickSeconds(1.01f + 0.75f - 0.05f - 3 * test::ToolWorld::kFrame);
  EXPECT_EQ(scene.arrivals.size(), 1u);
  scene.TickSeconds(0.1f);
  EXPECT_EQ(scene.arrivals.size(), 2u);
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(rig->currentClip(), "idle");
  EXPECT_EQ(scene.surface().spriteTarget.get(), &left->close->gameObject());
  scene.Paint();
  EXPECT_EQ(scene.brushesDone.size(), 2u);
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::BrushEyeLiner});
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>(2, TypeOfAction::BrushEyeLiner));
  // A destroyed object is looked up only after one more frame, here as in the hint test below.
  scene.Tick();
  EXPECT_EQ(scene.engine.scene().FindObjectOfType<BrushEyeLiner>(), nullptr);
  EXPECT_EQ(log.Count("error"), 0);
}

// One Paint finishes the right eye only, so the left liner serves as the control: both its
// renderers must stay at alpha 0 whichever way the eyes switch.
TEST_F(LinerFixture, OnlyAPaintedLinerFollowsTheEyes) {
  ASSERT_TRUE(scene.WaitReady());
  scene.Paint();
  eyes->ActiveEye(true);
  EXPECT_EQ(right->open->color.a, 1);
  EXPECT_EQ(right->close->color.a, 0);
  EXPECT_EQ(left->open->color.a, 0) << "an unpainted liner shows nothing";
  EXPECT_EQ(left->close->color.a, 0);
  eyes->ActiveEye(false);
  EXPECT_EQ(right->open->color.a, 0);
  EXPECT_EQ(right->close->color.a, 1);
  EXPECT_EQ(left->close->color.a, 0);
}

TEST_F(LinerFixture, ALinerWithoutAHintStillFollowsTheEyesOncePainted) {
  ASSERT_TRUE(scene.WaitReady());
  // The hint is destroyed before the stroke, and the frame that follows lets the reference read
  // null. Finishing the eye must therefore cope with having no hint to remove.
  scene.engine.scene().Destroy(right->suggestSpawn.get());
  scene.Tick();
  ASSERT_EQ(right->suggestSpawn.get(), nullptr);
  scene.Paint();
  EXPECT_TRUE(right->doneEye);
  eyes->ActiveEye(true);
  EXPECT_EQ(right->open->color.a, 1);
}

TEST_F(LinerFixture, TheFinalPickWearsTheLinerOnTheOpenEye) {
  scene.Wear(TypeOfAction::BrushEyeLiner, 0);
  const DataPick pick = scene.Pick(TypeOfAction::BrushEyeLiner, 0);
  for (EyeLiner* liner : {right, left}) {
    EXPECT_TRUE(liner->doneEye);
    EXPECT_EQ(liner->open->color, Color::White());
    // Both branches are members of the local pick, so the reference binds to its list without a
    // copy. Entry 0 is the open-eye sprite and entry 1 the closed-lid one.
    const auto& side = (liner->isRight ? pick._dataRight : pick._dataLeft).ListSprite;
    EXPECT_EQ(liner->open->sprite, side[0]);
    EXPECT_EQ(liner->close->sprite, side[1]);
  }
}

}  // namespace
}  // namespace rp
