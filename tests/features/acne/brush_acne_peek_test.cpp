// The nose-strip brush over the shipped blackheads feature: the strip goes to the paint
// surface when the brush arrives, the brush finishes only at its threshold with no finger
// down, and its spreading loop sounds only while it prints on the strip layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/move_tool_make_up.h"
#include "engine/render/sprite_renderer.h"
#include "features/acne/black_nose.h"
#include "features/acne/brush_acne_peek.h"
#include "features/acne/acne_test_scene.h"
#include "features/masks/erase_progress.h"
#include "features/masks/scratch_card.h"
#include "features/masks/scratch_card_custom.h"
#include "features/masks/scratch_card_manager.h"
#include "support/log_capture.h"

namespace rp {
namespace {

constexpr Vec2 kStripCentre{0, -0.24f};  // the strip's middle on the first character
constexpr Vec2 kOffFrame{5.0f, -3.0f};   // in view, outside the character's frame layers

struct BrushFixture : ::testing::Test {
  void SetUp() override {
    nose = scene.Build(std::string("Templates/Features/BlackNose"))->GetComponent<BlackNose>();
    stripPicture = nose->spriteAcnePeek->sprite;
    brush = scene.box->Spawn(TypeOfAction::BrushAcnePeek)->GetComponent<BrushAcnePeek>();
  }

  ScratchCardCustom& surface() { return *ScratchCardCustom::Instance(); }
  ScratchCard& card() { return *surface().scratCardManager->Card; }
  float Restored() { return 1 - surface().GetEraseProgress(); }

  // Waits for the fly-in, the strip's paint pass to go live and the brush to react.
  void WaitReady() {
    scene.TickSeconds(BrushAcnePeek::kCameraWait + 0.75f);
    for (int i = 0; i < 120 && !(brush->enable && card().init); ++i) scene.Tick();
    ASSERT_TRUE(brush->enable);
    ASSERT_TRUE(card().init) << "the strip's paint pass never went live";
  }
  // Moves the held brush so that its tip is at `to`, in small steps.
  void BrushTo(Vec2 from, Vec2 to, float step = 0.05f) {
    const int n = std::max(1, int(Vec2::Distance(from, to) / step));
    for (int i = 1; i <= n; ++i) {
      scene.MoveTo(Vec2::Lerp(from, to, float(i) / float(n)));
      scene.Tick();
    }
    scene.Tick(2);
  }
  void Grab() {
    scene.Down(brush->transform().position().xy());
    scene.Tick();
  }
  // Carries the brush off the character's frame and lets go, forgetting the sounds so far
  // (the tool arrives over the frame, where its prints already count as on the layer).
  void ParkOffFrame() {
    const Vec2 start = brush->transform().position().xy();
    Grab();
    BrushTo(start, kOffFrame);
    scene.Lift();
    scene.feedback->loops.clear();
  }

  test::AcneScene scene;
  BlackNose* nose = nullptr;
  BrushAcnePeek* brush = nullptr;
  std::shared_ptr<Sprite> stripPicture;
};

TEST_F(BrushFixture, ArrivalOpensTheStripOnThePaintSurface) {
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::BrushAcnePeek});
  EXPECT_FALSE(brush->moveTool()->enabled());
  scene.TickSeconds(BrushAcnePeek::kCameraWait + 0.75f + 0.02f);
  EXPECT_EQ(scene.arrivals, std::vector<TypeOfAction>{TypeOfAction::BrushAcnePeek});
  EXPECT_FALSE(brush->enable) << "a quarter second passes before it reacts";
  EXPECT_TRUE(nose->suggest->activeSelf());
  ASSERT_EQ(scene.peelPoints.size(), 1u);
  EXPECT_NEAR(scene.peelPoints[0].x, kStripCentre.x, 0.03f) << "the page goes over the strip, not the frame";
  EXPECT_NEAR(scene.peelPoints[0].y, kStripCentre.y, 0.03f);
  EXPECT_EQ(surface().spriteTarget.get(), &nose->spriteAcnePeek->gameObject());
  EXPECT_EQ(surface().mode, ScratchMode::Restore);
  EXPECT_EQ(surface().followTrans.get(), &brush->gameObject());
  EXPECT_FLOAT_EQ(nose->spriteAcnePeek->color.a, 0);
  scene.TickSeconds(BlackNose::kStripShowDelay + 0.02f);
  EXPECT_FLOAT_EQ(nose->spriteAcnePeek->color.a, 1);
  EXPECT_TRUE(brush->enable);
  EXPECT_TRUE(brush->moveTool()->enabled());
}

TEST_F(BrushFixture, CompletesOnlyAtTheThresholdAndOnlyWithNoFingerDown) {
  WaitReady();
  ParkOffFrame();
  EraseProgress& meter = *surface().eraseProgress;
  meter.currentProgress = 0.41f;  // 59 % restored
  scene.Tick(6);
  EXPECT_TRUE(brush->enable);
  EXPECT_TRUE(scene.brushesDone.empty());

  scene.Down({4.5f, 6});  // a finger down away from the brush
  scene.Tick();
  meter.currentProgress = 0.395f;  // 60.5 % restored, but the finger is still down
  scene.Tick(6);
  EXPECT_TRUE(brush->enable);

  scene.Lift();  // the next physics steps see no finger
  EXPECT_FALSE(brush->enable);
  EXPECT_FALSE(brush->moveTool()->enabled());
  EXPECT_EQ(nose->spriteAcnePeek->sprite, stripPicture) << "the strip shows whole, unmasked";
  EXPECT_TRUE(meter.isCompleted);
  EXPECT_TRUE(scene.brushesDone.empty()) << "DoneBrush waits for the fly-out";
  scene.TickSeconds(1.02f);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushAcnePeek});
  EXPECT_FALSE(nose->gameObject().activeSelf()) << "blackheads and strip give way to the peel-off page";
  EXPECT_EQ(scene.engine.scene().FindObjectOfType<BrushAcnePeek>(), nullptr);
  EXPECT_EQ(scene.actionsDone, 0) << "peeling the page ends the action, not the brush";
}

TEST_F(BrushFixture, TheLoopSoundsOnlyWhileTheBrushPrintsOnTheStripLayer) {
  WaitReady();
  ParkOffFrame();
  Grab();
  scene.Tick(3);
  BrushTo(kOffFrame, kOffFrame + Vec2{0, 1});
  EXPECT_TRUE(scene.feedback->loops.empty()) << "finger down, brush off the layer: silence";
  BrushTo(kOffFrame + Vec2{0, 1}, kOffFrame);
  BrushTo(kOffFrame, kStripCentre);
  EXPECT_EQ(scene.feedback->loops, std::vector<std::string>{"start spread_mask"});
  BrushTo(kStripCentre, kStripCentre + Vec2{0.3f, 0});
  EXPECT_TRUE(scene.feedback->looping) << "one loop, kept going";
  BrushTo(kStripCentre + Vec2{0.3f, 0}, kOffFrame);
  EXPECT_FALSE(scene.feedback->looping);
  BrushTo(kOffFrame, kStripCentre);
  EXPECT_TRUE(scene.feedback->looping);
  scene.Lift();
  EXPECT_FALSE(scene.feedback->looping) << "the loop stops with the finger";
}

TEST_F(BrushFixture, PaintingTheStripInLaysItAndEndsTheBrush) {
  test::LogCapture log;
  WaitReady();
  Grab();
  Vec2 at = brush->transform().position().xy();
  const float rows[] = {kStripCentre.y + 0.3f, kStripCentre.y, kStripCentre.y - 0.3f};
  for (int pass = 0; pass < 3 && Restored() < 0.6f; ++pass)
    for (float y : rows) {
      BrushTo(at, {-1.3f, y});
      BrushTo({-1.3f, y}, {1.3f, y});
      at = {1.3f, y};
    }
  ASSERT_GE(Restored(), 0.6f);
  EXPECT_TRUE(brush->enable) << "still painting while the finger is down";
  scene.Lift();
  EXPECT_FALSE(brush->enable);
  EXPECT_FALSE(scene.feedback->looping);
  scene.TickSeconds(1.02f);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushAcnePeek});
  EXPECT_EQ(log.Count("error"), 0);
}

TEST_F(BrushFixture, AQuitWhileSpreadingStopsTheLoop) {
  WaitReady();
  const Vec2 start = brush->transform().position().xy();
  Grab();
  BrushTo(start, kStripCentre);
  ASSERT_TRUE(scene.feedback->looping);
  RxManager::DestroyToolMakeUp().Publish(true);
  EXPECT_FALSE(scene.feedback->looping);
  scene.Tick(2);
  EXPECT_EQ(scene.engine.scene().FindObjectOfType<BrushAcnePeek>(), nullptr);
}

}  // namespace
}  // namespace rp
