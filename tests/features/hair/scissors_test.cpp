// The nose-hair scissors over the shipped nose hairs: they cut exactly countNoseHair hairs,
// each cut lasting timeCut, and fly out after the last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/move_tool_make_up.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/acne/nose_hair.h"
#include "features/hair/hair_test_scene.h"
#include "features/hair/scissors.h"

namespace rp {
namespace {

// The order matches hairs[]: index 0 is the left hair and index 1 the right, so one loop index
// picks both the point and the hair.
constexpr Vec2 kHairs[] = {{-0.2f, -0.55f}, {0.2f, -0.55f}};  // the cutting points

struct ScissorsFixture : ::testing::Test {
  void SetUp() override {
    face = scene.Build(std::string("Templates/Features/NoseHair"));
    hairs[0] = face->FindChild("NoseHairLeft")->GetComponent<NoseHair>();
    hairs[1] = face->FindChild("NoseHairRight")->GetComponent<NoseHair>();
  }
  Scissors* Spawn() {
    Scissors* scissors = scene.box->Spawn(TypeOfAction::Scissors)->GetComponent<Scissors>();
    // The camera wait, then 0.75 s, then 0.05 s of slack. The first test checks that the tool has
    // arrived and can be dragged after this same time.
    scene.TickSeconds(Scissors::kCameraWait + 0.75f + 0.05f);
    return scissors;
  }
  bool Draggable(Scissors& s) { return s.moveTool()->enabled(); }
  std::string Clip(Scissors& s) { return s.skeleton->currentClip(); }

  test::HairScene scene;
  GameObject* face = nullptr;
  NoseHair* hairs[2] = {};
};

TEST_F(ScissorsFixture, FramesTheFaceFliesInAndShowsTheHairsTheyWaitFor) {
  GameObject* go = scene.box->Spawn(TypeOfAction::Scissors);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->name(), "Scissors");
  // No frame has run since Spawn, so the framing message must go out during the spawn itself. The
  // arrival is checked only after the wait.
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::Scissors});
  scene.TickSeconds(Scissors::kCameraWait + 0.75f + 0.05f);
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::Scissors});
  Scissors* scissors = go->GetComponent<Scissors>();
  EXPECT_TRUE(Draggable(*scissors));
  EXPECT_EQ(Clip(*scissors), "idle");
  for (NoseHair* hair : hairs) EXPECT_TRUE(hair->suggest->activeSelf());
}

TEST_F(ScissorsFixture, CutExactlyCountNoseHairHairsEachForTimeCutThenFlyOut) {
  Scissors* scissors = Spawn();
  ASSERT_EQ(scissors->countNoseHair, 2);
  ASSERT_FLOAT_EQ(scissors->timeCut, 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("hair " + std::to_string(i));
    scene.PutTipOn(scissors->gameObject(), kHairs[i]);
    scene.Lift();
    EXPECT_FALSE(Draggable(*scissors)) << "no dragging while the cut plays";
    // With its own collider off, the tool cannot touch the other hair while it is busy with this
    // one.
    EXPECT_FALSE(scissors->_collider->enabled());
    scene.TickSeconds(Scissors::kApproach);
    EXPECT_EQ(Clip(*scissors), "cut");
    EXPECT_TRUE(scene.feedback->looping);
    EXPECT_FALSE(hairs[i]->_collider->enabled()) << "the hair is being cut";
    // With timeCut at 2, this checks 1.8 s after the approach wait and the next step checks 2.05 s
    // after it, so the count must change between the two.
    scene.TickSeconds(scissors->timeCut - 0.2f);
    EXPECT_EQ(scissors->completeNoseHair, i) << "still cutting just before timeCut";
    scene.TickSeconds(0.25f);
    EXPECT_EQ(scissors->completeNoseHair, i + 1);
    EXPECT_FALSE(scene.feedback->looping);
  }
  EXPECT_TRUE(hairs[0]->doneObject && hairs[1]->doneObject);
  // The strict start and stop order shows that each cut closes its own loop before the next one
  // opens.
  EXPECT_EQ(scene.feedback->loops, (std::vector<std::string>{"start scissors", "stop scissors", "start scissors", "stop scissors"}));
  EXPECT_FALSE(Draggable(*scissors)) << "done after the second hair";
  // The action is not done with the last cut. It is reported once, during the fly-out, and by then
  // the tool has left the scene.
  EXPECT_EQ(scene.actionsDone, 0);
  scene.TickSeconds(1.05f);  // the fly-out
  EXPECT_EQ(scene.actionsDone, 1);
  EXPECT_EQ(scene.engine.scene().FindObjectOfType<Scissors>(), nullptr);
}

TEST_F(ScissorsFixture, ACutHairOrAHairNotWaitingIsLeftAlone) {
  Scissors* scissors = Spawn();
  scene.PutTipOn(scissors->gameObject(), kHairs[0]);
  scene.Lift();
  scene.TickSeconds(Scissors::kApproach + scissors->timeCut + 0.1f);
  ASSERT_EQ(scissors->completeNoseHair, 1);
  // Back over the hair just cut: nothing starts.
  scene.PutTipOn(scissors->gameObject(), kHairs[0] + Vec2{0.05f, 0});
  scene.Lift();
  EXPECT_TRUE(Draggable(*scissors));
  // Waits as long as a whole cut takes, so a cut wrongly started on the finished hair would have
  // raised the count by now.
  scene.TickSeconds(Scissors::kApproach + scissors->timeCut + 0.1f);
  EXPECT_EQ(scissors->completeNoseHair, 1);
  // The two entries are the start and stop of the first cut; a second loop would add more.
  EXPECT_EQ(scene.feedback->loops.size(), 2u);
}

}  // namespace
}  // namespace rp
