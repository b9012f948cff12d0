// The eye-shadow brush on Ava's eyes with level four's picks: the strokes of each eye, the
// colour of every stroke, the thin liner brush and the glitter that end some picks, the
// palette played only on the first eye, and the hand-over to the final pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/so_color.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "features/eye_shadow/brush_eye_shadow.h"
#include "features/eye_shadow/eye_liner_shadow.h"
#include "features/eye_shadow/eye_shadow.h"
#include "features/eye_shadow/eye_shadow_handle.h"
#include "features/eye_shadow/makeup_scene.h"
#include "features/eye_shadow/purl.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// Level four's eye-shadow picks.
constexpr int kPlain = 0, kLiner = 1, kGlitter = 2, kTwoStrokes = 3;

// One stroke as it was painted: by which brush, on which eye and layer, in which colour.
struct Stroke {
  // True when the painting brush is an EyeLinerShadow, false for the main shadow brush.
  bool liner;
  bool rightEye;
  int layer;
  Color color;
};

// Unlike the eyeliner fixture, this one publishes no pick. Each test chooses its own, which also
// lets a test look at the brush while it is still waiting for one.
struct ShadowFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_NE(scene.BuildFace(), nullptr);
    for (EyeShadow* eye : scene.face->GetComponentsInChildren<EyeShadow>(true)) (eye->isRight ? right : left) = eye;
    handle = scene.face->GetComponentInChildren<EyeShadowHandle>(true);
    ASSERT_TRUE(right && left && handle);
    brush = scene.box->Spawn(TypeOfAction::BrushEyeShadow)->GetComponent<BrushEyeShadow>();
    ASSERT_NE(brush, nullptr);
  }

  // Which eye and layer the live pass paints.
  Stroke Where(PaintTool& t) {
    // The cast to a reference throws if the ready tool is no MakeupBrush, which fails the test at
    // once. The layer is then found by identity: the surface's target must be the very object of
    // one of the six or fewer layer renderers, and its index becomes the stroke's layer.
    auto& b = dynamic_cast<MakeupBrush&>(t);
    GameObject* target = scene.surface().spriteTarget.get();
    for (EyeShadow* eye : {right, left})
      for (size_t k = 0; k < eye->SpritesStep.size(); ++k)
        if (&eye->SpritesStep[k]->gameObject() == target)
          return {dynamic_cast<EyeLinerShadow*>(&b) != nullptr, eye->isRight, int(k), b.strokeColor()};
    // This records a failure without stopping, so the caller gets a zeroed stroke and PaintAll can
    // still run to its end.
    ADD_FAILURE() << "the pass paints no shadow layer";
    return {};
  }
  // Paints every stroke that comes until the final pick opens (or nothing comes for 6 s).
  std::vector<Stroke> PaintAll() {
    // The stroke is read before Paint, because Paint runs three frames in which the brush may
    // already leave the layer. The loop ends on the first final pick; if no brush gets ready in
    // time, it returns the strokes gathered so far and the caller's count check fails.
    std::vector<Stroke> strokes;
    while (scene.finalPicks.empty() && scene.WaitReady()) {
      strokes.push_back(Where(*scene.Ready()));
      scene.Paint();
    }
    return strokes;
  }
  // One flat list holds the colours of both eyes, the right eye's strokes first. A three-stroke
  // pick uses 0 to 2 for the right and 3 to 5 for the left, while a two-stroke pick uses 0 and 1,
  // then 2 and 3, so the left eye's offset depends on the stroke count.
  Color ColorOf(int pick, int index) {
    auto colors = scene.engine.resources().Load<SO_Color>("SO_DATA/4/Color/EyeShadow/" + std::to_string(pick));
    return colors->ListColor[size_t(index)];
  }
  // Glitter pieces are counted as the children of the eye's holder, so one still in flight counts
  // as well.
  int Pieces(EyeShadow& eye) { return int(eye.holderPurl->transform().childCount()); }

  test::MakeupScene scene;
  EyeShadow* right = nullptr;
  EyeShadow* left = nullptr;
  EyeShadowHandle* handle = nullptr;
  BrushEyeShadow* brush = nullptr;
};

// The size assertion leaves only this helper, not the calling test, but it keeps the loop from
// indexing past a short list. Comparing stroke by stroke with a trace tells which one differs.
void ExpectStrokes(const std::vector<Stroke>& got, const std::vector<Stroke>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("stroke " + std::to_string(i + 1));
    EXPECT_EQ(got[i].liner, want[i].liner);
    EXPECT_EQ(got[i].rightEye, want[i].rightEye);
    EXPECT_EQ(got[i].layer, want[i].layer);
    EXPECT_EQ(got[i].color, want[i].color);
  }
}

TEST_F(ShadowFixture, APlainPickPaintsEachStrokeOfEachEyeInItsOwnColour) {
  test::LogCapture log;
  scene.Choose(TypeOfAction::BrushEyeShadow, kPlain);
  const std::vector<Stroke> strokes = PaintAll();
  ExpectStrokes(strokes, {{false, true, 0, ColorOf(kPlain, 0)},
                          {false, true, 1, ColorOf(kPlain, 1)},
                          {false, true, 2, ColorOf(kPlain, 2)},
                          {false, false, 0, ColorOf(kPlain, 3)},
                          {false, false, 1, ColorOf(kPlain, 4)},
                          {false, false, 2, ColorOf(kPlain, 5)}});
  // The parentheses build a vector of two equal entries, so this checks both the count and the
  // kind.
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>(2, TypeOfAction::BrushEyeShadow)) << "one per eye";
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::BrushEyeShadow});
  scene.Tick();
  EXPECT_EQ(scene.engine.scene().FindObjectOfType<BrushEyeShadow>(), nullptr);
  for (EyeShadow* eye : {right, left})
    for (auto& layer : eye->SpritesStep) EXPECT_EQ(layer->color, Color::White()) << "every stroke shows";
  EXPECT_EQ(log.Count("error"), 0);
}

TEST_F(ShadowFixture, ATwoStrokePickLeavesTheThirdLayerAlone) {
  scene.Choose(TypeOfAction::BrushEyeShadow, kTwoStrokes);
  ExpectStrokes(PaintAll(), {{false, true, 0, ColorOf(kTwoStrokes, 0)},
                             {false, true, 1, ColorOf(kTwoStrokes, 1)},
                             {false, false, 0, ColorOf(kTwoStrokes, 2)},
                             {false, false, 1, ColorOf(kTwoStrokes, 3)}});
  // Alpha 0 shows that the unused layer was neither painted nor revealed when the eye finished.
  EXPECT_EQ(right->SpritesStep[2]->color.a, 0);
}

TEST_F(ShadowFixture, ALinerPickLeavesEachEyesLastStrokeToTheThinLinerBrush) {
  scene.Choose(TypeOfAction::BrushEyeShadow, kLiner);
  ExpectStrokes(PaintAll(), {{false, true, 0, ColorOf(kLiner, 0)},
                             {false, true, 1, ColorOf(kLiner, 1)},
                             {true, true, 2, ColorOf(kLiner, 2)},
                             {false, false, 0, ColorOf(kLiner, 3)},
                             {false, false, 1, ColorOf(kLiner, 4)},
                             {true, false, 2, ColorOf(kLiner, 5)}});
  scene.Tick();
  EXPECT_EQ(scene.engine.scene().FindObjectOfType<EyeLinerShadow>(), nullptr) << "each liner brush goes with its stroke";
  EXPECT_EQ(scene.finalPicks.size(), 1u);
}

TEST_F(ShadowFixture, APickInBothListsEndsWithTheLinerBrush) {
  scene.Choose(TypeOfAction::BrushEyeShadow, kLiner);
  // The pick already belongs to the liner list; adding it to the glitter list before any frame
  // runs puts it in both, and the liner has to win.
  handle->_dataDiffPurl->_dataDiffMakeUp.push_back(kLiner);
  const std::vector<Stroke> strokes = PaintAll();
  // Guards the two indexed reads below. Strokes 2 and 5 are the last ones of the right and the
  // left eye.
  ASSERT_EQ(strokes.size(), 6u);
  EXPECT_TRUE(strokes[2].liner);
  EXPECT_TRUE(strokes[5].liner);
  EXPECT_EQ(Pieces(*right) + Pieces(*left), 0) << "no glitter";
}

TEST_F(ShadowFixture, AGlitterPickFliesItsPiecesInInsteadOfTheLastStroke) {
  scene.Choose(TypeOfAction::BrushEyeShadow, kGlitter);
  int doneGlitter = 0;
  RxManager::DonePurlEyeShadow().Subscribe([&](const bool&) { ++doneGlitter; });
  std::vector<int> piecesAt;  // pieces under the right eye at each frame of its glitter
  // Only two strokes are painted per eye, since the glitter stands in for the third.
  for (int stroke = 0; stroke < 2; ++stroke) {
    ASSERT_TRUE(scene.WaitReady());
    scene.Paint();
  }
  // The brush has stepped aside and the glitter comes: none for half a second, then one
  // every 0.15 s from the right of its point, and the eye is done a quarter second after
  // the last.
  const int expected = 7;
  // The count is taken before each tick, so entry i is the number of pieces after i frames and the
  // size of the list is the number of frames until the done event. The expected run is 0.5 + 6 x
  // 0.15 + 0.25 = 1.65 s; the frame limit ends the loop should the event never come.
  for (int frame = 0; frame < 120 && doneGlitter == 0; ++frame) {
    piecesAt.push_back(Pieces(*right));
    scene.Tick();
  }
  ASSERT_EQ(doneGlitter, 1);
  EXPECT_EQ(Pieces(*right), expected);
  // Finds the first frame with at least n pieces, so a frame that adds two at once is still found.
  // If n is never reached it gives the list's size, a late time that the checks below then
  // measure.
  auto firstFrameWith = [&](int n) { return int(std::find_if(piecesAt.begin(), piecesAt.end(), [n](int c) { return c >= n; }) - piecesAt.begin()); };
  EXPECT_NEAR(firstFrameWith(1) * test::ToolWorld::kFrame, 0.5f, 0.05f);
  EXPECT_NEAR((firstFrameWith(2) - firstFrameWith(1)) * test::ToolWorld::kFrame, 0.15f, 0.02f);
  // Seven pieces leave six gaps, so the last should appear 0.9 s after the first.
  EXPECT_NEAR((firstFrameWith(expected) - firstFrameWith(1)) * test::ToolWorld::kFrame, 0.15f * (expected - 1), 0.05f);
  EXPECT_NEAR((int(piecesAt.size()) - firstFrameWith(expected)) * test::ToolWorld::kFrame, 0.25f, 0.05f);
  EXPECT_EQ(right->SpritesStep[2]->color.a, 0) << "the glitter's layer stays unpainted";
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushEyeShadow});

  // The second eye: a piece starts half the camera's height to the right of its point.
  for (int stroke = 0; stroke < 2; ++stroke) {
    ASSERT_TRUE(scene.WaitReady());
    scene.Paint();
  }
  // Just past the half-second wait and well before the second piece at about 0.65 s, so exactly
  // one piece is there and its flight has barely begun.
  scene.TickSeconds(0.5f + 0.02f);
  ASSERT_EQ(Pieces(*left), 1);
  Purl* first = left->holderPurl->transform().children().front()->gameObject().GetComponent<Purl>();
  auto table = scene.engine.resources().Load<SO_Purl>("SO_DATA/4/DataPurl/2");
  const Vec2 point = table->dataLeft.front().posPurl;
  // The factor 0.8 leaves room for the distance the piece has already flown by the time it is
  // looked at.
  EXPECT_GT(first->transform().localPosition().x, point.x + 0.8f * scene.camera->orthographicSize / 2);
  // About 1.12 s have now passed since the last stroke, while the first piece's flight ends at
  // about 1 s.
  scene.TickSeconds(0.6f);
  EXPECT_NEAR(first->transform().localPosition().x, point.x, 1e-4f) << "in place after its half-second flight";
  // Lets the remaining pieces land and the eye finish, which opens the final pick.
  scene.TickSeconds(1.5f);
  EXPECT_EQ(scene.finalPicks.size(), 1u);
}

TEST_F(ShadowFixture, AGlitterPickWithoutItsGlitterStillFinishesEachEye) {
  test::LogCapture log;
  scene.Choose(TypeOfAction::BrushEyeShadow, kTwoStrokes);
  // Putting the pick on the glitter list sends both eyes looking for a table named after its
  // number, 3. Each eye must still report done, or the tool would never hand over, and the two
  // eyes together may log only one error.
  handle->_dataDiffPurl->_dataDiffMakeUp.push_back(kTwoStrokes);  // and level four has no glitter for it
  PaintAll();
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::BrushEyeShadow});
  EXPECT_EQ(scene.brushesDone.size(), 2u);
  EXPECT_EQ(log.Count("error"), 1) << "one error for the missing glitter";
  EXPECT_EQ(log.Count("DataPurl/3"), 1);
}

TEST_F(ShadowFixture, OnlyTheFirstEyeOpensThePalette) {
  SkeletonAnimation* rig = brush->skeleton.get();
  ASSERT_NE(rig, nullptr);
  EXPECT_TRUE(rig->frozen()) << "frozen until the pick";
  scene.Choose(TypeOfAction::BrushEyeShadow, kTwoStrokes);
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(scene.feedback->Count("take_blush"), 1);
  EXPECT_EQ(scene.feedback->Count("knock"), 1);
  EXPECT_EQ(scene.feedback->vibrations, 2) << "two light taps for the knock";
  // Two strokes finish the right eye for this pick, so the brush that gets ready next belongs to
  // the left eye.
  for (int stroke = 0; stroke < 2; ++stroke) {
    ASSERT_TRUE(scene.WaitReady());
    scene.Paint();
  }
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(scene.feedback->Count("take_blush"), 1) << "the second eye starts without the palette";
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>(2, TypeOfAction::BrushEyeShadow));
}

TEST_F(ShadowFixture, TheFinalPickWearsALookAtOnceGlitterIncluded) {
  scene.Wear(TypeOfAction::BrushEyeShadow, kGlitter);
  DataPick pick = scene.Pick(TypeOfAction::BrushEyeShadow, kGlitter);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(right->SpritesStep[size_t(k)]->sprite, pick._dataRight.ListSprite[size_t(k)]);
    EXPECT_EQ(left->SpritesStep[size_t(k)]->sprite, pick._dataLeft.ListSprite[size_t(k)]);
    EXPECT_EQ(right->SpritesStep[size_t(k)]->color, Color::White());
  }
  // All seven pieces are there with no frame run since the pick, so wearing a look skips the wait
  // and the spacing used while painting.
  EXPECT_EQ(Pieces(*right), 7);
  scene.Tick();
  // A two-stroke pick is worn over a three-layer one with glitter, so anything the new look fails
  // to clear would show up in the two checks below.
  scene.Wear(TypeOfAction::BrushEyeShadow, kTwoStrokes);
  // The removed pieces are counted only after a frame has run, as with other destroyed objects.
  scene.Tick();
  EXPECT_EQ(right->SpritesStep[2]->color.a, 0) << "a shorter pick clears the layers it does not use";
  EXPECT_EQ(Pieces(*right), 0) << "and the glitter of the last";
}

}  // namespace
}  // namespace rp
