// The brow, lash and mascara family as the core sees it: the tools it brings, and the
// restore of a resumed level, which takes the untidy brows off once the razor's action is
// done and leaves its features alone for every other kind (the new brows, lashes and
// mascara come back as saved picks).
#include "features/brows_lashes/brows_lashes_family.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "features/brows_lashes/eye_lash.h"
#include "features/brows_lashes/eyebrow.h"
#include "features/brows_lashes/brows_scene.h"

namespace rp {
namespace {

TEST(BrowsLashesFamily, BringsTheBrowBrushTheTweezersAndTheWand) {
  test::BrowsScene scene;
  for (TypeOfAction kind : {TypeOfAction::BrushEyebrow, TypeOfAction::EyeLash, TypeOfAction::Mascara})
    EXPECT_NE(scene.box->Spawn(kind), nullptr) << ToString(kind);
  const BrowsLashesFamily family;
  EXPECT_FALSE(family.BringsTool(TypeOfAction::StrokeEyeLash)) << "the tweezers bring the lash brush themselves";
  EXPECT_FALSE(family.Serves(TypeOfAction::Razor)) << "it shaves no brows itself";
}

TEST(BrowsLashesFamily, ARestoreShavesTheBrowsOnlyForTheRazor) {
  for (TypeOfAction kind : {TypeOfAction::Razor, TypeOfAction::BrushEyebrow, TypeOfAction::EyeLash,
                            TypeOfAction::Mascara, TypeOfAction::ShaveFoam}) {
    SCOPED_TRACE(std::string(ToString(kind)));
    test::BrowsScene scene;
    GameObject* face = scene.BuildFace();
    BrowsLashesFamily().ForceFinishAction(kind, *face);
    const bool shaved = kind == TypeOfAction::Razor;
    for (Eyebrow* brow : face->GetComponentsInChildren<Eyebrow>(true)) {
      EXPECT_EQ(brow->_default->gameObject().activeSelf(), !shaved);
      EXPECT_FLOAT_EQ(brow->_new->color.a, 0) << "the new brows are the saved pick's to show";
    }
    for (EyeLash* lash : face->GetComponentsInChildren<EyeLash>(true))
      EXPECT_TRUE(lash->eyeLash->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace rp
