// The shaving family as the core sees it: the tools it brings, and the restore of a resumed
// level, which shows the face shaved once the lather's action is done (the beard razor's
// pass belongs to that action) and leaves the beard for every other kind.
#include "features/shaving/shaving_family.h"

#include <gtest/gtest.h>

#include "features/brows_lashes/brows_scene.h"

namespace rp {
namespace {

TEST(ShavingFamily, BringsTheBrowRazorTheShavingBrushAndTheBeardRazor) {
  test::BrowsScene scene;
  for (TypeOfAction kind : {TypeOfAction::Razor, TypeOfAction::ShaveFoam, TypeOfAction::RazorBeard})
    EXPECT_NE(scene.box->Spawn(kind), nullptr) << ToString(kind);
}

TEST(ShavingFamily, ARestoreShavesTheBeardOnlyForTheLather) {
  for (TypeOfAction kind : {TypeOfAction::ShaveFoam, TypeOfAction::RazorBeard, TypeOfAction::Razor}) {
    SCOPED_TRACE(std::string(ToString(kind)));
    test::BrowsScene scene;
    GameObject* face = scene.BuildFace();
    ShavingFamily().ForceFinishAction(kind, *face);
    EXPECT_EQ(face->FindChild("Beard")->activeSelf(), kind != TypeOfAction::ShaveFoam);
  }
}

}  // namespace
}  // namespace rp
