// The lash tweezers and the lash brush over the third character's eyes: the pick dresses
// both eyes with the right-side strip, the tweezers clip the strip of the eye that is due
// (and nothing else), the lash brush paints that eye's lashes in and the strip gives way to
// them; the second eye follows and the final pick closes the action.
#include "features/brows_lashes/eye_lash_tool.h"

#include <gtest/gtest.h>

#include "core/tools/move_tool_make_up.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/brows_lashes/eye_lash.h"
#include "features/brows_lashes/brows_scene.h"
#include "features/brows_lashes/stroke_eye_lash.h"
#include "features/eyes/eye_close.h"

namespace rp {
namespace {

// Zero-based, so the second entry of the level's lash list.
constexpr int kPick = 1;
constexpr float kFlyIn = 0.75f;

// The lashes are found on the face first and the tweezers spawned after, still waiting for a pick.
// The three pointers belong to the world in `scene`; `tweezers` is not to be read once the second
// eye is done, as the tool is gone a tick later.
struct EyeLashFixture : ::testing::Test {
  void SetUp() override {
    scene.BuildFace();
    right = scene.Part("Eyes/EyeLidRight/LashRight")->GetComponent<EyeLash>();
    left = scene.Part("Eyes/EyeLidLeft/LashLeft")->GetComponent<EyeLash>();
    tweezers = scene.box->Spawn(TypeOfAction::EyeLash)->GetComponent<EyeLashTool>();
  }
  // Ends just after the fly-in. Unlike the brow brush there is no opening clip to add: the due
  // strip's collider is expected to be on as soon as the tweezers arrive.
  void PickAndWait() {
    scene.ChoosePick(TypeOfAction::EyeLash, kPick);
    scene.TickSeconds(EyeLashTool::kCameraWait + kFlyIn + 0.05f);
  }
  // The centre of the collider's bounds is where the tool has to be carried, which need not be the
  // position of the lash object itself.
  Vec2 TriggerOf(EyeLash& lash) { return lash._collider->bounds().Center(); }
  // Clips the strip of `lash` on and waits until the lash brush reacts.
  StrokeEyeLash* ClipAndBringTheBrush(EyeLash& lash) {
    // `Drag` leaves the finger down at the strip, so the lift is a separate step. The settle time
    // and the whole clip must then pass before the lash brush can be looked up.
    scene.Drag(tweezers->gameObject(), TriggerOf(lash));
    scene.Lift();
    scene.TickSeconds(EyeLashTool::kSettleTime + tweezers->skeleton->Duration(EyeLashTool::kClipClip) + 0.1f);
    // The brush may be missing, in which case null is returned without the second wait; callers
    // assert on it before use. The 0.35 s after the opening clip gives the painting pass time to
    // go live.
    StrokeEyeLash* brush = scene.Find<StrokeEyeLash>();
    if (brush) scene.TickSeconds(kFlyIn + brush->skeleton->Duration(StrokeEyeLash::kOpenClip) + 0.35f);
    return brush;
  }

  test::BrowsScene scene;
  EyeLash* right = nullptr;
  EyeLash* left = nullptr;
  EyeLashTool* tweezers = nullptr;
};

TEST_F(EyeLashFixture, BothEyesTakeTheRightSideStripAtTheirOwnPlaces) {
  scene.ChoosePick(TypeOfAction::EyeLash, kPick);
  const DataPick pick = scene.Pick(TypeOfAction::EyeLash, kPick);
  // Both eyes are compared with `_dataRight`, the left one too; only `flipX` and the position set
  // the left eye apart.
  for (EyeLash* lash : {right, left}) {
    EXPECT_EQ(lash->eyeLashNew->sprite, pick._dataRight.ListSprite[0]);
    EXPECT_EQ(lash->eyeLashBrush->sprite, pick._dataRight.ListSprite[0]);
  }
  EXPECT_TRUE(left->eyeLashNew->flipX) << "the left eye mirrors the right-side strip";
  EyeClose* closedLeft = scene.Part("Eyes/EyesClosed/EyeClosedLeft")->GetComponent<EyeClose>();
  EXPECT_EQ(closedLeft->eyeLashClose->sprite, pick._dataRight.ListSprite[1]) << "the closed lid wears it too";
  EXPECT_NEAR(closedLeft->eyeLashClose->transform().localPosition().x, -1.52f, 1e-4f);
}

TEST_F(EyeLashFixture, TheTweezersClipTheDueStripAndTheBrushPaintsTheLashesIn) {
  PickAndWait();
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::EyeLash});
  EXPECT_TRUE(right->_collider->enabled()) << "the right eye's strip is due first";
  EXPECT_TRUE(right->suggest->activeSelf());
  EXPECT_FALSE(left->_collider->enabled());

  // Held over the closed-eye lashes or the skin, nothing happens.
  scene.Drag(tweezers->gameObject(), {0, 4});
  // The move component still being on shows that the tweezers were not taken over by a clip, so
  // the player can carry on dragging.
  EXPECT_TRUE(tweezers->moveTool()->enabled());
  EXPECT_EQ(scene.feedback->Count("clip_eyelash"), 0);

  StrokeEyeLash* brush = ClipAndBringTheBrush(*right);
  EXPECT_EQ(scene.feedback->Count("clip_eyelash"), 1);
  EXPECT_FALSE(right->eyeLash->gameObject().activeSelf()) << "the old lashes go";
  EXPECT_NEAR(right->eyeLashNew->color.a, EyeLash::kPlacedAlpha, 1e-4f) << "the strip shows faintly";
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::EyeLash});
  EXPECT_FALSE(right->_collider->enabled());
  ASSERT_NE(brush, nullptr);
  ASSERT_TRUE(brush->enable);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &right->eyeLashBrush->gameObject());
  // `back()` is used because the tweezers' own arrival is already in the list.
  EXPECT_EQ(scene.arrivals.back(), TypeOfAction::StrokeEyeLash);

  scene.SetDone(0.7f);
  scene.Lift();
  EXPECT_EQ(scene.brushesDone.back(), TypeOfAction::StrokeEyeLash);
  EXPECT_FALSE(right->eyeLashNew->gameObject().activeSelf()) << "the strip gives way to the painted lashes";
  EXPECT_TRUE(right->eyeLashBrush->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(right->eyeLashBrush->color.a, 1);
  // The count is kept on the tweezers although the lash brush finished the eye, so the tweezers
  // must outlive each brush.
  EXPECT_EQ(tweezers->cntComplete, 1);
  scene.Tick();
  EXPECT_EQ(scene.Find<StrokeEyeLash>(), nullptr);
}

TEST_F(EyeLashFixture, TheSecondEyeFollowsThenTheFinalPick) {
  PickAndWait();
  ClipAndBringTheBrush(*right);
  scene.SetDone(0.7f);
  scene.Lift();
  EXPECT_EQ(scene.framings.size(), 2u) << "the camera turns to the other eye";
  // Checked 0.05 s before the wait is over, then again 0.05 + 0.75 + 0.05 = 0.85 s later, so the
  // left strip may not come due early.
  scene.TickSeconds(EyeLashTool::kNextEyeWait - 0.05f);
  EXPECT_FALSE(left->_collider->enabled());
  scene.TickSeconds(0.05f + kFlyIn + 0.05f);
  EXPECT_TRUE(left->_collider->enabled()) << "now the left eye's strip is due";
  StrokeEyeLash* brush = ClipAndBringTheBrush(*left);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &left->eyeLashBrush->gameObject());
  scene.SetDone(0.7f);
  scene.Lift();
  // Exactly one entry, and of the tweezers' kind: neither the first eye nor the lash brush may
  // publish a final pick of its own.
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::EyeLash});
  scene.Tick();
  EXPECT_EQ(scene.Find<EyeLashTool>(), nullptr);
}

}  // namespace
}  // namespace rp
