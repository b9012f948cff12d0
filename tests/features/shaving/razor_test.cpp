// The brow razor over the third character's untidy brows: each brow's pass is an Erase of
// the untidy brow, done at its threshold when the finger lifts, or a second after the brow
// is cleared completely even with the finger down; the hairs, hum and buzz run only while
// the blade is on a brow; after the second brow the action ends 1.05 s after the razor has
// gone, unless the character went first.
#include "features/shaving/razor.h"

#include <gtest/gtest.h>

#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "features/brows_lashes/eyebrow.h"
#include "features/brows_lashes/brows_scene.h"

namespace rp {
namespace {

constexpr float kArrive = Razor::kCameraWait + Razor::kGlideTime + Razor::kEnableWait + 0.1f;

struct RazorFixture : ::testing::Test {
  void SetUp() override {
    scene.BuildFace();
    right = scene.Part("Brows/BrowRight")->GetComponent<Eyebrow>();
    left = scene.Part("Brows/BrowLeft")->GetComponent<Eyebrow>();
    razor = scene.box->Spawn(TypeOfAction::Razor)->GetComponent<Razor>();
    scene.TickSeconds(kArrive);
  }
  Vec2 BrowPoint(Eyebrow& brow) { return brow.transform().position().xy(); }
  // Finishes the brow the razor works now by clearing it to 70 % and lifting the finger.
  void ShaveToThreshold() {
    scene.SetDone(0.7f);
    scene.Lift();
  }

  test::BrowsScene scene;
  Eyebrow* right = nullptr;
  Eyebrow* left = nullptr;
  Razor* razor = nullptr;
};

TEST_F(RazorFixture, ArrivesAtTheToolPointAndOpensTheDueBrow) {
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::Razor});
  EXPECT_NEAR(razor->transform().position().x, test::ToolWorld::kArrival.x, 1e-3f);
  EXPECT_NEAR(razor->transform().position().y, test::ToolWorld::kArrival.y, 1e-3f);
  EXPECT_TRUE(razor->enable);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &right->_default->gameObject());
  EXPECT_EQ(scene.surface().mode, ScratchMode::Erase);
  EXPECT_TRUE(right->_collider->enabled());
  EXPECT_FALSE(left->_collider->enabled());
  ASSERT_EQ(scene.followed.size(), 1u);
}

TEST_F(RazorFixture, HairsHumAndBuzzOnlyWhileTheBladeIsOnTheBrow) {
  scene.Drag(razor->gameObject(), {0, 4});
  EXPECT_FALSE(razor->isPlayingEffect);
  EXPECT_TRUE(scene.feedback->loops.empty());
  scene.SetDone(1);
  scene.TickSeconds(Razor::kFullClearWait + 0.2f);
  EXPECT_TRUE(razor->enable) << "off the brow the full-clear watch does not run";
  scene.Lift();  // done: the brow is clear enough
  scene.TickSeconds(kArrive);

  scene.Drag(razor->gameObject(), BrowPoint(*left));
  EXPECT_TRUE(razor->isPlayingEffect);
  EXPECT_TRUE(razor->effect->isEmitting());
  EXPECT_TRUE(scene.feedback->looping);
  scene.TickSeconds(0.6f);
  EXPECT_GE(scene.feedback->vibrations, 2) << "a light tap every 0.25 s";
  EXPECT_NEAR(razor->effect->transform().position().y, left->_default->transform().position().y, 1e-4f);
  scene.Drag(razor->gameObject(), {-1.6f, 4.2f});  // off the brow, finger still down
  EXPECT_FALSE(razor->isPlayingEffect);
  EXPECT_FALSE(razor->effect->isEmitting());
  EXPECT_FALSE(scene.feedback->looping);
  const int taps = scene.feedback->vibrations;
  scene.TickSeconds(0.6f);
  EXPECT_EQ(scene.feedback->vibrations, taps);
}

TEST_F(RazorFixture, AClearedBrowEndsASecondLaterWithTheFingerDown) {
  scene.Drag(razor->gameObject(), BrowPoint(*right));
  scene.Complete();
  scene.Tick(2);
  EXPECT_TRUE(razor->isDone);
  scene.TickSeconds(Razor::kFullClearWait - 0.1f);
  EXPECT_TRUE(scene.brushesDone.empty());
  scene.TickSeconds(0.2f);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::Razor});
  EXPECT_FALSE(right->_default->enabled() && right->_default->gameObject().activeInHierarchy())
      << "the untidy brow is gone";
  EXPECT_FALSE(right->_collider->enabled());
  EXPECT_FALSE(razor->isPlayingEffect);
}

TEST_F(RazorFixture, TheSecondBrowThenTheActionEndsAfterTheRazorHasGone) {
  scene.Press();
  scene.SetDone(0.59f);
  scene.Lift();
  EXPECT_TRUE(scene.brushesDone.empty()) << "below the threshold the player keeps shaving";
  ShaveToThreshold();
  EXPECT_EQ(scene.framings.size(), 2u) << "a new camera move for the other brow";
  EXPECT_FALSE(razor->enable);
  scene.TickSeconds(kArrive);
  EXPECT_TRUE(razor->enable);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &left->_default->gameObject());
  scene.Drag(razor->gameObject(), BrowPoint(*left));  // the brow the action's end waits on
  ShaveToThreshold();
  EXPECT_EQ(scene.zooms, std::vector<TypeZoom>{TypeZoom::Center});
  scene.Tick();
  EXPECT_EQ(scene.Find<Razor>(), nullptr);
  EXPECT_EQ(scene.actionsDone, 0);
  scene.TickSeconds(Razor::kDoneActionWait + 0.05f);
  EXPECT_EQ(scene.actionsDone, 1) << "the end outlives the razor";
}

TEST_F(RazorFixture, ALevelLeftBeforeTheEndEndsNoAction) {
  scene.Drag(razor->gameObject(), BrowPoint(*right));
  ShaveToThreshold();
  scene.TickSeconds(kArrive);
  scene.Drag(razor->gameObject(), BrowPoint(*left));
  ShaveToThreshold();
  scene.engine.scene().Destroy(scene.face);
  scene.TickSeconds(Razor::kDoneActionWait + 0.05f);
  EXPECT_EQ(scene.actionsDone, 0);
}

}  // namespace
}  // namespace rp
