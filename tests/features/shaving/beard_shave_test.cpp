// The beard shave over the third character's stubble: the shaving brush lathers the foam
// layer in and, once it has flown out, hands over to the beard razor with the stubble
// already under the foam and no step change; the razor clears the foam, humming and
// buzzing only while its blade works the foam, and ends the action.
#include "features/shaving/shaving_foam.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "features/brows_lashes/brows_scene.h"
#include "features/shaving/beard.h"
#include "features/shaving/razor_beard.h"

namespace rp {
namespace {

constexpr float kFlyIn = 0.75f;
constexpr float kFlyOut = 1.0f;

struct BeardFixture : ::testing::Test {
  void SetUp() override {
    scene.BuildFace();
    beard = scene.Part("Beard")->GetComponent<Beard>();
    foam = scene.box->Spawn(TypeOfAction::ShaveFoam)->GetComponent<ShavingFoam>();
  }
  void Lather() {
    scene.TickSeconds(ShavingFoam::kCameraWait + kFlyIn + foam->skeleton->Duration(ShavingFoam::kOpenClip) +
                      ShavingFoam::kEnableWait + 0.1f);
    ASSERT_TRUE(foam->enable);
    scene.SetDone(0.65f);
    scene.Lift();
    scene.TickSeconds(kFlyOut + 0.05f);
  }
  Vec2 Chin() const { return {0, -2.4f}; }

  test::BrowsScene scene;
  Beard* beard = nullptr;
  ShavingFoam* foam = nullptr;
};

TEST_F(BeardFixture, TheBrushLathersTheFoamInAndHandsOverToTheRazor) {
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::ShaveFoam});
  scene.TickSeconds(ShavingFoam::kCameraWait + kFlyIn + foam->skeleton->Duration(ShavingFoam::kOpenClip) + 0.05f);
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::ShaveFoam});
  EXPECT_EQ(foam->skeleton->currentClip(), ShavingFoam::kIdleClip);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &beard->bot->gameObject());
  EXPECT_EQ(scene.surface().mode, ScratchMode::Restore);
  scene.TickSeconds(Beard::kFoamShowDelay + 0.05f);
  EXPECT_FLOAT_EQ(beard->bot->color.a, 1);
  EXPECT_TRUE(foam->enable);
  EXPECT_TRUE(scene.feedback->loops.empty()) << "the brush makes no sound";

  scene.SetDone(0.65f);
  scene.Lift();
  EXPECT_TRUE(scene.brushesDone.empty()) << "DoneBrush waits for the fly-out";
  scene.TickSeconds(kFlyOut + 0.05f);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::ShaveFoam});
  EXPECT_FALSE(beard->beard->gameObject().activeSelf()) << "the stubble is under the foam";
  EXPECT_EQ(scene.Find<ShavingFoam>(), nullptr);
  EXPECT_NE(scene.Find<RazorBeard>(), nullptr) << "the razor comes out without a step change";
  EXPECT_EQ(scene.actionsDone, 0);
}

TEST_F(BeardFixture, TheRazorClearsTheFoamAndEndsTheAction) {
  Lather();
  RazorBeard* razor = scene.Find<RazorBeard>();
  ASSERT_NE(razor, nullptr);
  scene.TickSeconds(RazorBeard::kSpawnWait + kFlyIn + RazorBeard::kEnableWait + 0.1f);
  ASSERT_TRUE(razor->enable);
  EXPECT_EQ(scene.arrivals.back(), TypeOfAction::RazorBeard);
  EXPECT_EQ(scene.surface().spriteTarget.get(), &beard->bot->gameObject());
  EXPECT_EQ(scene.surface().mode, ScratchMode::Erase);
  EXPECT_EQ(scene.followed.back().get(), &razor->gameObject());

  // It arrives over the face's frame, where its prints land on the foam layer: park it
  // outside the frame first and forget what it did on the way.
  scene.Drag(razor->gameObject(), {5.0f, 6});
  scene.Lift();
  scene.feedback->loops.clear();
  scene.feedback->vibrations = 0;
  scene.Drag(razor->gameObject(), {5.0f, 4});
  EXPECT_TRUE(scene.feedback->loops.empty()) << "off the foam layer: silence";
  EXPECT_EQ(scene.feedback->vibrations, 0);
  scene.Drag(razor->gameObject(), Chin());
  scene.Drag(razor->gameObject(), Chin() + Vec2{0.8f, 0});
  EXPECT_TRUE(scene.feedback->looping) << "the hum while the blade works the foam";
  EXPECT_GE(scene.feedback->vibrations, 1);
  scene.SetDone(0.6f);
  scene.Lift();
  EXPECT_FALSE(scene.feedback->looping);
  EXPECT_EQ(scene.brushesDone.back(), TypeOfAction::RazorBeard);
  EXPECT_FALSE(beard->bot->enabled()) << "the foam is gone, clean skin shows";
  EXPECT_EQ(scene.actionsDone, 0) << "the end waits for the fly-out";
  scene.TickSeconds(kFlyOut + 0.05f);
  EXPECT_EQ(scene.actionsDone, 1);
  EXPECT_EQ(scene.Find<RazorBeard>(), nullptr);
}

}  // namespace
}  // namespace rp
