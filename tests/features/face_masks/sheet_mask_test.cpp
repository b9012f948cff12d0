// The sheet mask: the box that opens only once the face is framed and brings out its
// brush, the brush that paints the cream on and finishes only at its threshold, the mask
// that dries over the dull skin, and a resumed level that finds it all gone.
#include <gtest/gtest.h>

#include "core/tools/move_tool_make_up.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "features/face_masks/box_mask.h"
#include "features/face_masks/brush_mask.h"
#include "core/tools/tool_families.h"
#include "features/face_masks/face_mask_scene.h"
#include "features/masks/erase_progress.h"
#include "features/masks/scratch_card_custom.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// Each test gets a fresh scene and log. The box pointer is set by the test or by BrushReady and is
// raw: the box leaves the scene once its brush has its load, so nothing may read through it after
// that.
struct SheetMask : ::testing::Test {
  // Searches the scene on each call instead of keeping a pointer, so it gives null before the
  // brush has come and again after it has gone.
  BrushMask* Brush() { return scene.engine.scene().FindObjectOfType<BrushMask>(); }
  // Spawns the box and waits for its brush to stand ready on the face.
  void BrushReady() {
    // The helper returns void because the ASSERT macros leave a function with a plain return.
    box = scene.box->Spawn(TypeOfAction::SkinMask)->GetComponent<BoxMask>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(scene.TickUntil([&] { return Brush() && Brush()->enable; })) << "the brush never got to work";
  }
  ScratchCardCustom& surface() { return *ScratchCardCustom::Instance(); }

  // Declared before the scene, so it is built first and destroyed after it, and the capture spans
  // the scene's whole life.
  test::LogCapture log;
  test::FaceMaskScene scene;
  BoxMask* box = nullptr;
};

TEST_F(SheetMask, TheBoxStaysHiddenUntilTheFaceIsFramedThenBringsItsBrushAndGoes) {
  box = scene.box->Spawn(TypeOfAction::SkinMask)->GetComponent<BoxMask>();
  ASSERT_NE(box, nullptr);
  GameObject& rig = box->skeleton->gameObject();
  // A Ref turns false when its object is destroyed, which is how the box's departure is seen
  // below.
  Ref<GameObject> boxObject(&box->gameObject());
  // Stops 0.05 s short of the reveal; the 0.1 s step below ends 0.05 s past it, so frame rounding
  // does not blur the two sides.
  scene.TickSeconds(BoxMask::kCameraWait - 0.05f);
  EXPECT_FALSE(rig.activeSelf()) << "hidden while the camera frames the face";
  EXPECT_FALSE(box->brushOut());
  scene.TickSeconds(0.1f);
  EXPECT_TRUE(rig.activeSelf());
  EXPECT_EQ(box->skeleton->currentClip(), BoxMask::kOpenClip);
  ASSERT_TRUE(scene.TickUntil([&] { return Brush() != nullptr; }, 2));
  EXPECT_TRUE(scene.TickUntil([&] { return !boxObject; }, 3)) << "the box leaves once the brush has its load";
  ASSERT_TRUE(scene.TickUntil([&] { return Brush()->enable; }, 3));
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::BrushMask});
  EXPECT_EQ(surface().spriteTarget.get(), &scene.mask->spriteBefore->gameObject());
  EXPECT_EQ(surface().mode, ScratchMode::Restore);
  EXPECT_FLOAT_EQ(scene.mask->spriteBefore->color.a, 1) << "the cream shows where the brush paints";
  EXPECT_TRUE(scene.mask->suggest->activeSelf());
  ASSERT_EQ(scene.maskPages.size(), 1u);
  EXPECT_NEAR(scene.maskPages[0].y, 1.2f, 1e-4f) << "the peel-off page goes where the cream is";
  EXPECT_EQ(log.Count("error:"), 0);
}

TEST_F(SheetMask, TheBrushFinishesOnlyAtItsThresholdAndTheMaskDriesOverTheDullSkin) {
  BrushReady();
  BrushMask* brush = Brush();
  EraseProgress& meter = *surface().eraseProgress;
  GameObject& dull = *scene.face->FindChild("Dull");
  // The meter holds the share still to paint: 1 is untouched, 0 is finished. With a threshold of
  // 0.8 this writes 1 - 0.79 = 0.21, which is 79 % painted.
  meter.currentProgress = 1 - (brush->minCompleteProgress - 0.01f);  // just short of the threshold
  scene.Tick(6);
  EXPECT_TRUE(brush->enable) << "the player keeps painting below the threshold";
  EXPECT_TRUE(scene.brushesDone.empty());

  // The same example gives 1 - 0.81 = 0.19 left, just past the threshold.
  meter.currentProgress = 1 - (brush->minCompleteProgress + 0.01f);
  scene.Tick(3);
  EXPECT_FALSE(brush->enable);
  EXPECT_TRUE(meter.isCompleted) << "the cream covers its whole layer";
  // The brush stops working before its report is relied on, so the report gets up to 3 s to come.
  ASSERT_TRUE(scene.TickUntil([&] { return !scene.brushesDone.empty(); }, 3));
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushMask});
  EXPECT_FALSE(dull.activeSelf()) << "the dull skin goes under the drying mask";
  EXPECT_FALSE(scene.mask->suggest->activeSelf());
  // Half the drying time puts the fade somewhere in its middle; the wide limits of 0.1 and 0.9
  // leave room for frames already spent since the report.
  scene.TickSeconds(SkinMask::kDryTime / 2);
  EXPECT_GT(scene.mask->spriteAfter->color.a, 0.1f) << "the dried mask fades in over the cream";
  EXPECT_LT(scene.mask->spriteAfter->color.a, 0.9f);
  EXPECT_TRUE(scene.mask->spriteBefore->gameObject().activeSelf());
  scene.TickSeconds(SkinMask::kDryTime / 2 + 0.05f);
  EXPECT_FALSE(scene.mask->spriteBefore->gameObject().activeSelf());
  EXPECT_FALSE(scene.mask->spriteAfter->gameObject().activeSelf()) << "the peel-off page takes the mask's place";
  EXPECT_EQ(scene.actionsDone, 0) << "peeling the page ends the action, not the brush";
  EXPECT_EQ(Brush(), nullptr);
}

TEST_F(SheetMask, AResumedLevelFindsTheMaskPeeledAndTheDullSkinGone) {
  // No box or brush is spawned: the restore works on the face alone and must reach the end state
  // at once, as no frame runs before the checks.
  ToolFamilies::Of(scene.engine).ForceFinishAction(TypeOfAction::SkinMask, *scene.face);
  EXPECT_FALSE(scene.mask->gameObject().activeSelf());
  EXPECT_FALSE(scene.face->FindChild("Dull")->activeSelf());
  EXPECT_TRUE(scene.right->gameObject().activeSelf()) << "the dark circles wait for their own action";
}

}  // namespace
}  // namespace rp
