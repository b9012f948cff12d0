// Jade's level resumed after its shave and brow steps: the stubble and the untidy brows are
// gone at once, the saved brow pick is worn again in its own colour and place, and the
// lashes and mascara of the step still to come are left as she arrived.
#include <gtest/gtest.h>

#include "core/save/data_save_progress.h"
#include "core/save/save_progress_make_up.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template.h"
#include "features/brows_lashes/brows_scene.h"
#include "features/brows_lashes/eye_lash.h"
#include "features/brows_lashes/eyebrow.h"
#include "features/brows_lashes/mascara.h"
#include "features/shaving/beard.h"

namespace rp {
namespace {

TEST(BrowsResumedLevel, WearsTheSavedBrowsAndLeavesTheLashesForLater) {
  test::BrowsScene scene;
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  save->dataProgress = DataSaveProgress::NewRecords(test::BrowsScene::kLevel);
  DataIdSaveMakeUp* record = save->GetDataSaveMakeUpByLevel(test::BrowsScene::kLevel);
  record->cntDoneStep = 2;  // the shave, then the razor and the new brows
  record->idEyebrow = 2;
  record->idEyeLash = 1;  // the step not reached yet
  record->idMascara = 3;
  GameObject* girl = Instantiate(scene.engine, test::BrowsScene::kCharacter);
  ASSERT_NE(girl, nullptr);
  scene.Tick(2);

  Beard* beard = girl->GetComponentInChildren<Beard>(true);
  ASSERT_NE(beard, nullptr);
  EXPECT_FALSE(beard->gameObject().activeInHierarchy()) << "stubble and foam are gone";

  const DataPick brows = scene.Pick(TypeOfAction::BrushEyebrow, 2);
  int browsSeen = 0;
  for (Eyebrow* brow : girl->GetComponentsInChildren<Eyebrow>(true)) {
    ++browsSeen;
    EXPECT_FALSE(brow->_default->gameObject().activeSelf()) << "the untidy brow is shaved";
    EXPECT_EQ(brow->_new->sprite, (brow->isRight ? brows._dataRight : brows._dataLeft).ListSprite[0]);
    EXPECT_EQ(brow->_new->color, Color::White());
  }
  EXPECT_EQ(browsSeen, 2);

  for (EyeLash* lash : girl->GetComponentsInChildren<EyeLash>(true)) {
    EXPECT_TRUE(lash->eyeLash->gameObject().activeSelf()) << "her own sparse lashes are still on";
    EXPECT_FLOAT_EQ(lash->eyeLashBrush->color.a, 0);
  }
  for (Mascara* mascara : girl->GetComponentsInChildren<Mascara>(true)) {
    EXPECT_FLOAT_EQ(mascara->open->color.a, 0);
    EXPECT_FLOAT_EQ(mascara->close->color.a, 0);
  }
}

}  // namespace
}  // namespace rp
