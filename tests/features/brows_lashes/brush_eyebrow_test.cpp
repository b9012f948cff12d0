// The brow brush over the third character's brows: the pick's colour and shape, the first
// brow with the palette's "open", the second 1.01 s after the first without it, each brow
// done only at its threshold with the finger up, then the final pick; and the brows' own
// final pick.
#include "features/brows_lashes/brush_eyebrow.h"

#include <gtest/gtest.h>

#include "core/data/so_color.h"
#include "core/tools/rotate_tool_make_up.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "features/brows_lashes/eyebrow.h"
#include "features/brows_lashes/brows_scene.h"

namespace rp {
namespace {

// A zero-based index, so this is the third entry. It serves twice: in the level's option list
// through `Pick`, and in `ListColor` of the eyebrow colour asset.
constexpr int kPick = 2;
constexpr float kFlyIn = 0.75f;  // the spawn move

// The face is built and its brows looked up before the brush is spawned, so each test starts with
// a brush that has brows to work on and no pick yet. The pointers are borrowed from `scene`, which
// must outlive their use.
struct BrushEyebrowFixture : ::testing::Test {
  void SetUp() override {
    scene.BuildFace();
    right = scene.Part("Brows/BrowRight")->GetComponent<Eyebrow>();
    left = scene.Part("Brows/BrowLeft")->GetComponent<Eyebrow>();
    brush = scene.box->Spawn(TypeOfAction::BrushEyebrow)->GetComponent<BrushEyebrow>();
  }
  // Picks, waits for the camera, the fly-in, "open" and the pass to go live.
  void PickAndWaitFirstBrow() {
    scene.ChoosePick(TypeOfAction::BrushEyebrow, kPick);
    // Each wait follows the one before, so the total is their sum plus 0.1 s of slack. The length
    // of "open" is read from the skeleton, so a longer or shorter clip needs no change here.
    scene.TickSeconds(BrushEyebrow::kCameraWait + kFlyIn + brush->skeleton->Duration(BrushEyebrow::kOpenClip) +
                      BrushEyebrow::kEnableWait + 0.1f);
    // A failed ASSERT in a helper returns from the helper only; the calling test would still run
    // on.
    ASSERT_TRUE(brush->enable);
  }
  Color Tint(const char* part) { return brush->gameObject().FindChild(part)->GetComponent<SpriteRenderer>()->color; }

  test::BrowsScene scene;
  Eyebrow* right = nullptr;
  Eyebrow* left = nullptr;
  BrushEyebrow* brush = nullptr;
};

TEST_F(BrushEyebrowFixture, ThePickColoursTheBrushAndShapesTheNewBrows) {
  EXPECT_TRUE(scene.framings.empty()) << "the brush waits for the pick";
  scene.ChoosePick(TypeOfAction::BrushEyebrow, kPick);
  scene.Tick();
  const Color colour = scene.engine.resources().Load<SO_Color>("SO_DATA/3/Color/Eyebrow")->ListColor[kPick];
  for (const char* part : {"change_color", "change_color_hop"}) {
    const Color tint = Tint(part);  // its alpha is the clip's: the pan and colour show only in "open"
    EXPECT_EQ((Color{tint.r, tint.g, tint.b, 1}), (Color{colour.r, colour.g, colour.b, 1})) << part;
  }
  // Comparing the whole vector also proves that the pick frames the camera once and not twice.
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::BrushEyebrow});
  const DataPick pick = scene.Pick(TypeOfAction::BrushEyebrow, kPick);
  EXPECT_EQ(right->_new->sprite, pick._dataRight.ListSprite[0]);
  EXPECT_EQ(left->_new->sprite, pick._dataLeft.ListSprite[0]);
  EXPECT_NEAR(right->_new->transform().localPosition().y, 0.03f, 1e-4f) << "the pick's place from the brow table";
  EXPECT_FLOAT_EQ(right->_new->color.a, 0) << "not painted yet";
}

TEST_F(BrushEyebrowFixture, PaintsTheBrowsInTurnAndHandsOverToTheFinalPick) {
  PickAndWaitFirstBrow();
  EXPECT_EQ(scene.feedback->Count("take_blush"), 1) << "the palette's dip on the first brow";
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::BrushEyebrow});
  EXPECT_EQ(scene.surface().spriteTarget.get(), &right->_new->gameObject()) << "the right brow first";
  EXPECT_EQ(scene.surface().mode, ScratchMode::Restore);
  EXPECT_TRUE(right->suggest->activeSelf());
  EXPECT_FLOAT_EQ(right->_new->color.a, 1);
  EXPECT_TRUE(brush->gameObject().GetComponentInChildren<RotateToolMakeUp>(true)->enabled()) << "it tilts as it is dragged";

  // `SetDone` takes the share painted, whichever way the meter runs. In Restore mode 0.59 is
  // stored as 1 - 0.59 = 0.41, and the 0.6 used below as 0.4.
  scene.SetDone(0.59f);
  scene.Lift();
  EXPECT_TRUE(scene.brushesDone.empty()) << "below the threshold nothing changes";
  // The finger goes down away from the brush before the meter reaches the threshold, so the lift
  // is the only thing left to finish the brow.
  scene.Press();
  scene.SetDone(0.6f);
  scene.Tick(3);
  EXPECT_TRUE(scene.brushesDone.empty()) << "the finger is still down";
  scene.Lift();
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushEyebrow});
  EXPECT_FALSE(right->suggest->activeSelf());
  EXPECT_EQ(scene.framings.size(), 2u) << "the camera turns to the other brow";

  // Stops 0.05 s before the wait ends. The next step adds those 0.05 s, the 0.75 s fly-in and 0.05
  // s of slack, 0.85 s in all, by which time the second arrival must be there.
  scene.TickSeconds(BrushEyebrow::kNextBrowWait - 0.05f);
  EXPECT_EQ(scene.arrivals.size(), 1u);
  scene.TickSeconds(0.05f + kFlyIn + 0.05f);
  EXPECT_EQ(scene.arrivals.size(), 2u) << "the second brow starts 1.01 s after the first, without the palette";
  EXPECT_EQ(scene.feedback->Count("take_blush"), 1);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &left->_new->gameObject());
  scene.TickSeconds(BrushEyebrow::kEnableWait + 0.05f);
  // No press is needed here: the finger has been up since the first brow was finished, and `Lift`
  // sends the release again and runs three ticks for the check.
  scene.SetDone(0.8f);
  scene.Lift();
  EXPECT_EQ(scene.brushesDone.size(), 2u);
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::BrushEyebrow});
  scene.Tick();
  EXPECT_EQ(scene.Find<BrushEyebrow>(), nullptr);
}

// Publishes straight to the final channel without `ChoosePick`, so no painting comes first. Entry
// 1 is used instead of `kPick`, and both brows must still show it fully.
TEST_F(BrushEyebrowFixture, TheFinalPickShowsTheNewBrowsAtOnce) {
  RxManager::ChooseOptionFinal().Publish(scene.Pick(TypeOfAction::BrushEyebrow, 1));
  for (Eyebrow* brow : {right, left}) {
    EXPECT_FALSE(brow->_default->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(brow->_new->color.a, 1);
  }
  EXPECT_EQ(right->_new->sprite, scene.Pick(TypeOfAction::BrushEyebrow, 1)._dataRight.ListSprite[0]);
}

}  // namespace
}  // namespace rp
