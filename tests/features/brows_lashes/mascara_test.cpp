// The mascara wand over the third character's closed eyes: the pick names the wand's clip,
// the wand waits at its glue moment for the lid that is due and lays the mascara there,
// turns round for the other eye, and after exactly two passes shows both eyes' mascara and
// hands over to the final pick; the mascara follows the eye state.
#include "features/brows_lashes/mascara_tool.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/brows_lashes/brows_scene.h"
#include "features/brows_lashes/mascara.h"
#include "features/brows_lashes/mascara_handle.h"

namespace rp {
namespace {

constexpr int kPick = 2;
constexpr float kFlyIn = 0.75f;
constexpr float kGlue = 0.6f;  // the glue moment of the shipped clips

struct MascaraFixture : ::testing::Test {
  void SetUp() override {
    scene.BuildFace();
    right = scene.Part("Eyes/Mascaras/MascaraRight")->GetComponent<Mascara>();
    left = scene.Part("Eyes/Mascaras/MascaraLeft")->GetComponent<Mascara>();
    wand = scene.box->Spawn(TypeOfAction::Mascara)->GetComponent<MascaraTool>();
  }
  void WaitForGlue() { scene.TickSeconds(MascaraTool::kApproachWait + kFlyIn + kGlue + 0.1f); }
  // Brings the wand onto `mascara`'s lid and lets the clip play out.
  void Lay(Mascara& mascara) {
    scene.Drag(wand->gameObject(), mascara._collider->bounds().Center());
    scene.Lift();
    scene.TickSeconds(MascaraTool::kSettleTime + wand->skeleton->Duration(MascaraTool::ClipOf(kPick + 1)));
  }

  test::BrowsScene scene;
  Mascara* right = nullptr;
  Mascara* left = nullptr;
  MascaraTool* wand = nullptr;
};

TEST_F(MascaraFixture, ThePickNamesTheClipAndDressesBothEyes) {
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::Mascara});
  scene.ChoosePick(TypeOfAction::Mascara, kPick);
  EXPECT_EQ(wand->idMas, kPick + 1);
  EXPECT_EQ(wand->skeleton->currentClip(), "mas3");
  const DataPick pick = scene.Pick(TypeOfAction::Mascara, kPick);
  EXPECT_EQ(right->open->sprite, pick._dataRight.ListSprite[0]);
  EXPECT_EQ(right->close->sprite, pick._dataRight.ListSprite[1]);
  EXPECT_EQ(left->close->sprite, pick._dataLeft.ListSprite[1]) << "each eye its own side";
  EXPECT_FLOAT_EQ(right->close->color.a, 0);
}

TEST_F(MascaraFixture, TheWandWaitsForTheDueLidThenTheOtherThenTheFinalPick) {
  scene.ChoosePick(TypeOfAction::Mascara, kPick);
  WaitForGlue();
  ASSERT_TRUE(wand->waiting());
  EXPECT_TRUE(wand->skeleton->frozen()) << "it holds still mid-clip";
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::Mascara});
  EXPECT_TRUE(right->_collider->enabled());
  EXPECT_TRUE(right->suggest->activeSelf());
  scene.TickSeconds(3);
  EXPECT_TRUE(wand->waiting()) << "it waits as long as it takes";

  Lay(*right);
  EXPECT_FLOAT_EQ(right->close->color.a, 1) << "the mascara shows on the closed lid";
  EXPECT_FALSE(right->_collider->enabled());
  EXPECT_FALSE(right->suggest->activeSelf());
  EXPECT_EQ(scene.feedback->vibrations, 1);
  EXPECT_NEAR(wand->transform().localEulerAngles().y, 180, 1e-3f) << "turned round for the other eye";
  EXPECT_TRUE(scene.finalPicks.empty());

  WaitForGlue();
  EXPECT_TRUE(left->_collider->enabled());
  Lay(*left);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::Mascara});
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::Mascara});
  for (Mascara* m : {right, left}) {
    EXPECT_FLOAT_EQ(m->open->color.a, 1);
    EXPECT_FLOAT_EQ(m->close->color.a, 1);
  }
  scene.Tick();
  EXPECT_EQ(scene.Find<MascaraTool>(), nullptr);
}

TEST_F(MascaraFixture, TheWandIsDoneAfterExactlyTwoPasses) {
  MascaraHandle* handle = scene.Part("Eyes/Mascaras")->GetComponent<MascaraHandle>();
  handle->cntComplete = 1;  // a pass already started before this one
  scene.ChoosePick(TypeOfAction::Mascara, kPick);
  WaitForGlue();
  EXPECT_EQ(handle->cntComplete, 2);
  Lay(*left);
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::Mascara}) << "two passes, however many lids";
}

TEST_F(MascaraFixture, TheMascaraFollowsTheEyeState) {
  MascaraHandle* handle = scene.Part("Eyes/Mascaras")->GetComponent<MascaraHandle>();
  handle->Active(false);
  EXPECT_FALSE(right->open->gameObject().activeSelf());
  EXPECT_TRUE(right->close->gameObject().activeSelf());
  handle->Active(true);
  EXPECT_TRUE(right->open->gameObject().activeSelf());
  EXPECT_FALSE(right->close->gameObject().activeSelf());
}

}  // namespace
}  // namespace rp
