// The face-makeup brushes on Ava's face: the blush (and its empty pick), the contour, the
// pair of nose brushes and the lipstick's two lips, each painting its own layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/so_color.h"
#include "core/data/steps_make_up.h"
#include "core/sequencer/step_make_up_handle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "features/eye_shadow/makeup_scene.h"
#include "features/face_makeup/brush_face_blush.h"
#include "features/face_makeup/brush_face_contour.h"
#include "features/face_makeup/brush_lip.h"
#include "features/face_makeup/brush_nose.h"
#include "features/face_makeup/face_blush.h"
#include "features/face_makeup/face_contour.h"
#include "features/face_makeup/lip.h"
#include "features/face_makeup/nose.h"
#include "support/log_capture.h"

namespace rp {
namespace {

// The tests share one order: spawn a brush, choose a pick if it needs one, wait until it is ready,
// paint, then let the fly-out run. SetUp builds the face before that, and a null face is a fatal
// failure there, so the test body does not run and Find can use scene.face without a check.
struct FaceFixture : ::testing::Test {
  void SetUp() override { ASSERT_NE(scene.BuildFace(), nullptr); }
  template <class T>
  T* Find() {
    return scene.face->GetComponentInChildren<T>(true);
  }
  // Searches the whole scene rather than the face, and nullptr is a useful answer: the tests read
  // it as the brush having gone.
  template <class T>
  T* Tool() {
    return scene.engine.scene().FindObjectOfType<T>();
  }
  GameObject* Target() { return scene.surface().spriteTarget.get(); }
  // The index reaches ListColor with no range check here, so it has to be a valid entry of the
  // named list.
  Color ColorOf(const char* list, int index) {
    return scene.engine.resources().Load<SO_Color>(std::string("SO_DATA/4/Color/") + list)->ListColor[size_t(index)];
  }

  test::MakeupScene scene;
};

// The order of events matters here: painting reports the brush as done and hides the hint at once,
// while the final pick opens only after the brush has left.
TEST_F(FaceFixture, TheBlushBrushPaintsTheCheeksInThePickedColourThenOffersTheFinalPick) {
  test::LogCapture log;
  FaceBlush* blush = Find<FaceBlush>();
  // This pointer is good only until the brush flies out. The end of the test asks Tool for the
  // brush instead of reading through it.
  BrushFaceBlush* brush = scene.box->Spawn(TypeOfAction::FaceBlush)->GetComponent<BrushFaceBlush>();
  // The layer's picture and the stroke colour are compared before the wait for arrival, so the
  // pick has to set both without help from the fly-in.
  scene.Choose(TypeOfAction::FaceBlush, 1);
  EXPECT_EQ(blush->sprite->sprite, scene.Pick(TypeOfAction::FaceBlush, 1)._dataRight.ListSprite[0]);
  EXPECT_EQ(brush->strokeColor(), ColorOf("FaceBlush", 1));
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(scene.feedback->Count("take_blush"), 1) << "the compact opened on arrival";
  EXPECT_EQ(scene.feedback->Count("knock"), 1);
  EXPECT_EQ(Target(), &blush->sprite->gameObject());
  EXPECT_TRUE(blush->suggest->activeSelf());
  scene.Paint();
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::FaceBlush});
  EXPECT_FALSE(blush->suggest->activeSelf());
  EXPECT_TRUE(scene.finalPicks.empty()) << "the final pick waits for the fly-out";
  scene.TickSeconds(1.05f);
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::FaceBlush});
  EXPECT_EQ(Tool<BrushFaceBlush>(), nullptr);
  EXPECT_EQ(log.Count("error"), 0);
}

// Pick 3 is the empty one. It reports the brush as done straight away and the brush is gone by the
// next frame, so the one-second wait has to outlive the brush that started it.
TEST_F(FaceFixture, AnEmptyBlushPickEndsTheActionASecondLaterEvenThoughTheBrushHasGone) {
  auto steps = scene.engine.resources().Load<StepsMakeUp>("SO_DATA/4/StepsMakeUp");
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  sequencer->SetStepMakeUp(steps, 2);  // at the blush, the first action of the last step
  scene.box->Spawn(TypeOfAction::FaceBlush);
  scene.Choose(TypeOfAction::FaceBlush, 3);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::FaceBlush});
  scene.Tick();
  EXPECT_EQ(Tool<BrushFaceBlush>(), nullptr);
  // One frame plus 0.95 s falls just short of the second, so the count is still 0; the further 0.1
  // s carries it past and the count becomes 1.
  scene.TickSeconds(0.95f);
  EXPECT_EQ(sequencer->countAction(), 0);
  scene.TickSeconds(0.1f);
  EXPECT_EQ(sequencer->countAction(), 1) << "on to the lipstick";
  EXPECT_TRUE(scene.finalPicks.empty());
  // Nothing in this test spawns a lipstick, so finding one shows that the sequencer brought it
  // when it moved on.
  EXPECT_NE(Tool<BrushLip>(), nullptr);
}

// NextAction takes the count from 0 to 1 while the empty pick's wait is still running. After 1.1 s
// that wait has run out, and if it still advanced the sequencer the count would no longer be 1.
TEST_F(FaceFixture, AnEmptyPicksWaitStartsNothingOnceTheActionHasMovedOn) {
  auto steps = scene.engine.resources().Load<StepsMakeUp>("SO_DATA/4/StepsMakeUp");
  StepMakeUpHandle* sequencer = StepMakeUpHandle::Instance();
  sequencer->SetStepMakeUp(steps, 2);
  scene.box->Spawn(TypeOfAction::FaceBlush);
  scene.Choose(TypeOfAction::FaceBlush, 3);
  sequencer->NextAction();  // the player was quicker
  scene.TickSeconds(1.1f);
  EXPECT_EQ(sequencer->countAction(), 1);
}

// There is no Choose call: spawning alone frames the camera, and the stroke takes entry 0 of the
// contour colours. The end differs from the blush too, with a finished action in place of a final
// pick.
TEST_F(FaceFixture, TheContourBrushNeedsNoPickAndEndsTheAction) {
  FaceContour* contour = Find<FaceContour>();
  BrushFaceContour* brush = scene.box->Spawn(TypeOfAction::BrushFaceContour)->GetComponent<BrushFaceContour>();
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::BrushFaceContour});
  EXPECT_EQ(brush->strokeColor(), ColorOf("FaceContour", 0));
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(Target(), &contour->sprite->gameObject());
  scene.Paint();
  EXPECT_EQ(scene.actionsDone, 0) << "it ends once it has flown out";
  scene.TickSeconds(1.05f);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushFaceContour});
  EXPECT_EQ(scene.actionsDone, 1);
  EXPECT_TRUE(scene.finalPicks.empty());
}

// The two nose brushes form one action. The first reports itself done but leaves actionsDone at 0,
// and only the second raises it to 1.
TEST_F(FaceFixture, TheSecondNoseBrushComesInAtOnceAndEndsTheAction) {
  Nose* nose = Find<Nose>();
  scene.box->Spawn(TypeOfAction::BrushNoseContour);
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(Target(), &nose->noseContour->gameObject());
  EXPECT_TRUE(nose->suggest->activeSelf());
  scene.Paint();
  scene.TickSeconds(1.02f);
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>{TypeOfAction::BrushNoseContour});
  EXPECT_EQ(scene.actionsDone, 0);
  BrushNose* second = Tool<BrushNose>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->_typeAction, TypeOfAction::BrushNoseHighLight);
  // No camera move and no 1.05 s wait: it flies in straight away.
  scene.TickSeconds(0.8f);
  EXPECT_EQ(scene.framings, std::vector<TypeOfAction>{TypeOfAction::BrushNoseContour});
  // The 0.8 s already ticked and at most 0.2 s more make 1 s, less than the 1.05 s wait alone, so
  // a brush that still waited for the camera would fail here.
  ASSERT_TRUE(scene.WaitReady(0.2f));
  EXPECT_EQ(Target(), &nose->noseHighlight->gameObject());
  scene.Paint();
  scene.TickSeconds(1.02f);
  EXPECT_EQ(scene.brushesDone.back(), TypeOfAction::BrushNoseHighLight);
  EXPECT_EQ(scene.actionsDone, 1);
  // Both layers are read at the very end, so this also shows that painting the highlight leaves
  // the finished contour as it was.
  EXPECT_EQ(nose->noseContour->color, Color::White());
  EXPECT_EQ(nose->noseHighlight->color, Color::White());
}

// The completed count goes with the lip being painted: at 0 the target is the upper lip, at 1 the
// lower one, and at 2 the brush leaves and the final pick opens.
TEST_F(FaceFixture, TheLipstickPaintsTheUpperLipThenTheLowerAndStopsAfterTwo) {
  Lip* lip = Find<Lip>();
  EXPECT_EQ(Lip::cntComplete(scene.engine), 0);
  BrushLip* brush = scene.box->Spawn(TypeOfAction::Lip)->GetComponent<BrushLip>();
  scene.Choose(TypeOfAction::Lip, 3);
  EXPECT_EQ(brush->strokeColor(), ColorOf("Lip", 3));
  ASSERT_TRUE(scene.WaitReady());
  EXPECT_EQ(Target(), &lip->up->gameObject());
  scene.Paint();
  // The count has already moved on before the brush is ready again, which is what lets the next
  // target be the other lip.
  EXPECT_EQ(Lip::cntComplete(scene.engine), 1);
  ASSERT_TRUE(scene.WaitReady(0.5f)) << "the lower lip follows without a camera move";
  EXPECT_EQ(Target(), &lip->under->gameObject());
  EXPECT_EQ(scene.framings.size(), 1u);
  scene.Paint();
  EXPECT_EQ(Lip::cntComplete(scene.engine), 2);
  scene.TickSeconds(1.05f);
  EXPECT_EQ(scene.finalPicks, std::vector<TypeOfAction>{TypeOfAction::Lip});
  // The vector holds two copies of Lip: the brush reports done once for the upper lip and once for
  // the lower, yet the final pick opens a single time.
  EXPECT_EQ(scene.brushesDone, std::vector<TypeOfAction>(2, TypeOfAction::Lip));
  EXPECT_EQ(Tool<BrushLip>(), nullptr);

  // A new face counts its own lips from zero.
  scene.BuildFace();
  // The engine is the same one that counted to 2 above, so the zero comes from building the new
  // face and not from a fresh world.
  EXPECT_EQ(Lip::cntComplete(scene.engine), 0);
}

}  // namespace
}  // namespace rp
