// The eye patches: one pick, then a patch for the right eye and, once that one is peeled,
// a mirrored one for the left; each dark circle soaks its patch up and hands over to its
// eye's peel-off page; the second peel ends the action. Anything but a dark circle leaves
// the patch alone, and a resumed level finds the circles gone.
#include <gtest/gtest.h>

#include <cmath>

#include "core/tools/move_tool_make_up.h"
#include "core/tools/tool_families.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/face_masks/eye_mask.h"
#include "features/face_masks/face_mask_scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

struct EyePatches : ::testing::Test {
  void SetUp() override {
    patch = scene.box->Spawn(TypeOfAction::EyeMask)->GetComponent<EyeMask>();
    ASSERT_NE(patch, nullptr);
    pick = scene.PatchPick();
  }
  bool Ready() { return patch && patch->moveTool() && patch->moveTool()->enabled(); }
  static bool Armed(EyeDark* circle) { return circle->_collider->enabled() && circle->suggest->activeSelf(); }
  // The patch's turn about y, in degrees (0 or 180).
  float Turn() { return std::fabs(patch->transform().eulerAngles().y); }

  test::LogCapture log;
  test::FaceMaskScene scene;
  EyeMask* patch = nullptr;
  DataPick pick;
};

TEST_F(EyePatches, ThePatchesGoOnTheRightEyeFirstThenTheLeftMirrored) {
  RxManager::ChooseOption().Publish(pick);
  ASSERT_TRUE(scene.TickUntil([&] { return Ready(); }, 3));
  EXPECT_EQ(patch->sprite->sprite, pick._dataRight.ListSprite[0]) << "the tool shows the pick's fresh patch";
  EXPECT_EQ(DarkEyeHandle::cntComplete(scene.engine), 1);
  EXPECT_TRUE(Armed(scene.right));
  EXPECT_FALSE(Armed(scene.left)) << "one circle at a time, the right one first";
  EXPECT_NEAR(Turn(), 0, 0.5f);

  scene.DragOnto(patch->gameObject(), test::kRightCircle);
  EXPECT_FALSE(patch->moveTool()->enabled()) << "the patch settles and goes back for the next eye";
  scene.TickSeconds(EyeMask::kSettleTime + 0.05f);
  EXPECT_EQ(scene.feedback->Count("apply_mask"), 1);
  EXPECT_EQ(scene.feedback->vibrations, 1);
  EXPECT_NEAR(Turn(), 180, 0.5f) << "turned for the left eye, since the count has moved on";
  EXPECT_EQ(scene.right->spriteEyeMaskAfter->sprite, pick._dataRight.ListSprite[1]);
  ASSERT_TRUE(scene.TickUntil([&] { return !scene.patchPages.empty(); }, 2));
  EXPECT_NEAR(scene.patchPages[0].x, test::kRightCircle.x, 1e-3f);
  EXPECT_FALSE(scene.right->gameObject().activeSelf()) << "the peel-off page takes the soaked patch's place";
  EXPECT_FLOAT_EQ(scene.right->sprite->color.a, 0) << "the dark circle has faded";
  EXPECT_FALSE(Ready()) << "the next patch waits for this one to be peeled";

  RxManager::DoneBrush().Publish(TypeOfAction::EyeMask);  // the right page is peeled
  ASSERT_TRUE(scene.TickUntil([&] { return Ready(); }, 3));
  EXPECT_EQ(DarkEyeHandle::cntComplete(scene.engine), 2);
  EXPECT_TRUE(Armed(scene.left));
  EXPECT_NEAR(Turn(), 180, 0.5f);
  scene.DragOnto(patch->gameObject(), test::kLeftCircle);
  ASSERT_TRUE(scene.TickUntil([&] { return scene.patchPages.size() == 2; }, 3));
  EXPECT_EQ(scene.actionsDone, 0);

  Ref<GameObject> tool(&patch->gameObject());
  RxManager::DoneBrush().Publish(TypeOfAction::EyeMask);  // the left page is peeled
  EXPECT_EQ(scene.actionsDone, 1);
  scene.Tick(2);
  EXPECT_FALSE(tool) << "the patch tool goes with the action";
  EXPECT_EQ(log.Count("error:"), 0);
}

TEST_F(EyePatches, OnlyADarkCircleTakesThePatch) {
  GameObject* other = scene.engine.scene().CreateObject("Something");
  other->transform().SetPosition({0, -1.5f, 0});
  auto* c = other->AddComponent<BoxCollider2D>();
  c->isTrigger = true;
  c->size = {1, 1};
  RxManager::ChooseOption().Publish(pick);
  ASSERT_TRUE(scene.TickUntil([&] { return Ready(); }, 3));
  scene.DragOnto(patch->gameObject(), {0, -1.5f});
  scene.TickSeconds(1);
  EXPECT_TRUE(Ready()) << "still in hand";
  EXPECT_EQ(scene.feedback->Count("apply_mask"), 0);
  EXPECT_TRUE(scene.patchPages.empty());
}

TEST_F(EyePatches, AResumedLevelFindsTheCirclesGone) {
  ToolFamilies::Of(scene.engine).ForceFinishAction(TypeOfAction::EyeMask, *scene.face);
  EXPECT_FALSE(scene.right->gameObject().activeSelf());
  EXPECT_FALSE(scene.left->gameObject().activeSelf());
  EXPECT_TRUE(scene.mask->gameObject().activeSelf());
}

}  // namespace
}  // namespace rp
