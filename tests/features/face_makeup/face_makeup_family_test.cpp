// The face-makeup family and its features as the game sees them: the decorations worn from
// a pick, the face centre told once, the tools it brings, and a resumed level of Ava's:
// the contour and nose finished by the family, every saved pick of the finished steps worn
// again (eye shadow with its glitter, liner, blush, lips).
#include <gtest/gtest.h>

#include <vector>

#include "core/character/character_controller.h"
#include "core/save/data_save_progress.h"
#include "core/save/save_progress_make_up.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/eye_shadow/eye_liner.h"
#include "features/eye_shadow/eye_shadow.h"
#include "features/eye_shadow/makeup_scene.h"
#include "features/face_makeup/face_blush.h"
#include "features/face_makeup/face_contour.h"
#include "features/face_makeup/face_decor.h"
#include "features/eye_shadow/eye_shadow_family.h"
#include "features/face_makeup/face_makeup_family.h"
#include "features/face_makeup/lip.h"
#include "features/face_makeup/nose.h"

namespace rp {
namespace {

// These index both the picks and the position table of the decoration, so the two lists must keep
// the same order. Pick 1 carries two sprites and pick 2 carries one.
constexpr int kTwoPieces = 1, kOnePiece = 2;

// Wearing a pick overwrites only as many pieces as the pick has. After the two-piece pick, the
// one-piece pick replaces sprite1 and leaves the picture, place and colour of sprite2 alone.
TEST(FaceMakeup, AOnePieceDecorationKeepsTheSecondPieceOfTheLast) {
  test::MakeupScene scene;
  FaceDecor* decor = scene.BuildFace()->GetComponentInChildren<FaceDecor>(true);
  const DataPick two = scene.Pick(TypeOfAction::FaceDecor, kTwoPieces), one = scene.Pick(TypeOfAction::FaceDecor, kOnePiece);
  scene.Wear(TypeOfAction::FaceDecor, kTwoPieces);
  EXPECT_EQ(decor->sprite1->sprite, two._dataRight.ListSprite[0]);
  EXPECT_EQ(decor->sprite2->sprite, two._dataRight.ListSprite[1]);
  EXPECT_EQ(decor->sprite2->color, Color::White());
  // Kept from the first wear so that the full position, depth included, can be compared after the
  // second. The table comparison below covers x and y only.
  const Vec3 second = decor->sprite2->transform().localPosition();
  EXPECT_EQ(second.xy(), decor->_dataPos->_dataRight[kTwoPieces].ListPosLocals[1]);
  scene.Wear(TypeOfAction::FaceDecor, kOnePiece);
  EXPECT_EQ(decor->sprite1->sprite, one._dataRight.ListSprite[0]);
  EXPECT_EQ(decor->sprite1->transform().localPosition().xy(), decor->_dataPos->_dataRight[kOnePiece].ListPosLocals[0]);
  EXPECT_EQ(decor->sprite2->sprite, two._dataRight.ListSprite[1]);
  EXPECT_EQ(decor->sprite2->transform().localPosition(), second);
  EXPECT_EQ(decor->sprite2->color, Color::White());
}

// The subscription comes before the face exists, so a message sent while it is being made would be
// caught and would fail the empty check.
TEST(FaceMakeup, TheFaceCentreIsToldOnceAFrameAfterTheFaceIsMade) {
  test::MakeupScene scene;
  std::vector<Vec2> told;
  RxManager::CenterFaceData().Subscribe([&](const Vec2& p) { told.push_back(p); });
  std::string error;
  // The tree is changed before it is instantiated: with the root's component list emptied, only
  // the components on its children take part.
  auto tree = scene.engine.resources().LoadJson(test::MakeupScene::kCharacter, error);
  (*tree)["components"] = nlohmann::json::array();
  GameObject* face = Instantiate(scene.engine, *Template::FromJson(*tree, "face"));
  // The face is moved after it is made but before the first frame, and the message must include
  // that move. The expected height is -3 + 7 + 1.2 = 5.2; a centre read at creation would give
  // 8.2.
  face->transform().SetPosition({0, -3, 0});
  EXPECT_TRUE(told.empty());
  // Five frames are more than the message needs, so that a centre sent again on a later frame
  // would show up as a second entry.
  scene.Tick(5);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NEAR(told[0].x, 0, 1e-5f);
  EXPECT_NEAR(told[0].y, -3 + 7 + 1.2f, 1e-4f) << "the face centre of the placed character";
}

TEST(FaceMakeup, TheFamilyBringsTheBrushesAndPlaysTheDecorationsWithoutOne) {
  test::MakeupScene scene;
  for (TypeOfAction kind : {TypeOfAction::FaceBlush, TypeOfAction::Lip, TypeOfAction::BrushFaceContour,
                            TypeOfAction::BrushNoseContour, TypeOfAction::BrushNoseHighLight})
    EXPECT_NE(scene.box->Spawn(kind), nullptr) << ToString(kind);
  // Serving a kind and bringing a tool for it are separate answers. The decoration is worn
  // straight from the pick, so the family serves it and has no brush to offer.
  EXPECT_TRUE(FaceMakeupFamily().Serves(TypeOfAction::FaceDecor));
  EXPECT_FALSE(FaceMakeupFamily().BringsTool(TypeOfAction::FaceDecor));
}

// The same empty tool is checked against a full character and a bare one. Since it raises no
// problem with Ava, the single problem reported for the bare face can only come from the
// character.
TEST(FaceMakeup, TheContentCheckNamesACharacterWithoutTheLayersABrushPaints) {
  test::MakeupScene scene;
  GameObject* ava = scene.BuildFace();
  GameObject* bare = scene.engine.scene().CreateObject("bare face");
  GameObject* tool = scene.engine.scene().CreateObject("tool");
  const EyeShadowFamily eyes;
  const FaceMakeupFamily face;
  for (TypeOfAction kind : {TypeOfAction::BrushEyeShadow, TypeOfAction::BrushEyeLiner, TypeOfAction::FaceBlush, TypeOfAction::Lip,
                            TypeOfAction::BrushFaceContour, TypeOfAction::BrushNoseContour, TypeOfAction::BrushNoseHighLight}) {
    SCOPED_TRACE(std::string(ToString(kind)));
    // The cast gives both branches a common type: the two families are different classes, and the
    // conditional needs one type to bind to. Casting to a reference also avoids copying the family
    // into its base.
    const ToolFamily& family = eyes.BringsTool(kind) ? static_cast<const ToolFamily&>(eyes) : face;
    EXPECT_TRUE(family.CheckTool(kind, *tool, *ava).empty()) << "Ava has everything";
    const auto problems = family.CheckTool(kind, *tool, *bare);
    // A fatal check, because the next line reads problems[0]. One problem is expected per kind,
    // even for the lipstick, which paints two layers.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].what.find("the character has"), std::string::npos) << problems[0].what;
  }
}

// Alpha tells the state of a layer: 0 is unpainted and 1 is finished. The blush row expects both
// to stay at 0, because its look depends on a saved pick and cannot be finished from the kind
// alone.
TEST(FaceMakeup, ARestoreFinishesTheContourAndTheNoseOnly) {
  struct Case {
    TypeOfAction kind;
    bool contour, nose;
  };
  for (const Case& c : {Case{TypeOfAction::BrushFaceContour, true, false}, Case{TypeOfAction::BrushNoseContour, false, true},
                        Case{TypeOfAction::FaceBlush, false, false}}) {
    SCOPED_TRACE(std::string(ToString(c.kind)));
    // A new world for each row keeps a layer finished by one case from showing as finished in the
    // next.
    test::MakeupScene scene;
    GameObject* face = scene.BuildFace();
    FaceMakeupFamily().ForceFinishAction(c.kind, *face);
    EXPECT_EQ(face->GetComponentInChildren<FaceContour>(true)->sprite->color.a, c.contour ? 1 : 0);
    Nose* nose = face->GetComponentInChildren<Nose>(true);
    // Finishing the nose contour kind must also finish the highlight, because the two brushes
    // belong to one action.
    EXPECT_EQ(nose->noseContour->color.a, c.nose ? 1 : 0);
    EXPECT_EQ(nose->noseHighlight->color.a, c.nose ? 1 : 0);
  }
}

// The record is filled in before the character is made, since the character restores itself from
// it as it comes up. Steps count from zero, so cntDoneStep = 2 covers steps 0 and 1, and the blush
// in step 2 stays out.
TEST(FaceMakeup, AResumedLevelWearsTheSavedPicksOfItsFinishedSteps) {
  test::MakeupScene scene;
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  save->dataProgress = DataSaveProgress::NewRecords(test::MakeupScene::kLevel);
  DataIdSaveMakeUp* record = save->GetDataSaveMakeUpByLevel(test::MakeupScene::kLevel);
  record->cntDoneStep = 2;  // contour and nose, then eye shadow and liner
  record->idEyeShadow = 2;  // the glitter pick
  record->idEyeLiner = 3;
  record->idFaceblush = 1;  // a step not reached yet
  // The whole shipped character is used, root components included, so the restore runs by itself
  // and the test calls no family directly.
  GameObject* girl = Instantiate(scene.engine, test::MakeupScene::kCharacter);
  scene.Tick(2);

  EXPECT_EQ(girl->GetComponentInChildren<FaceContour>(true)->sprite->color.a, 1);
  EXPECT_EQ(girl->GetComponentInChildren<Nose>(true)->noseHighlight->color.a, 1);
  const DataPick shadow = scene.Pick(TypeOfAction::BrushEyeShadow, 2), liner = scene.Pick(TypeOfAction::BrushEyeLiner, 3);
  for (EyeShadow* eye : girl->GetComponentsInChildren<EyeShadow>(true)) {
    // Right and left eyes have their own sprite lists, and entry k of the list belongs to layer k
    // of SpritesStep, which must be at least as long as the list.
    const auto& side = (eye->isRight ? shadow._dataRight : shadow._dataLeft).ListSprite;
    for (size_t k = 0; k < side.size(); ++k) {
      EXPECT_EQ(eye->SpritesStep[k]->sprite, side[k]);
      EXPECT_EQ(eye->SpritesStep[k]->color, Color::White());
    }
    EXPECT_EQ(eye->holderPurl->transform().childCount(), 7u) << "the glitter is back";
  }
  for (EyeLiner* eye : girl->GetComponentsInChildren<EyeLiner>(true)) {
    // The restore has to bring back the done flag along with the picture, so that the eye counts
    // as finished and does not merely look it.
    EXPECT_TRUE(eye->doneEye);
    EXPECT_EQ(eye->open->sprite, (eye->isRight ? liner._dataRight : liner._dataLeft).ListSprite[0]);
  }
  // The record does hold a blush pick, so the alpha of 0 shows that the finished step count
  // decides what is worn, and not the presence of a saved id.
  EXPECT_EQ(girl->GetComponentInChildren<FaceBlush>(true)->sprite->color.a, 0) << "the blush comes in step 3";
}

}  // namespace
}  // namespace rp
