// The acne family as the core sees it: the tools it brings and the restore of a resumed
// level, which finishes its own features for the kinds that change them (the stick's and
// the cleanser's pimples, the strip's blackheads, the scissors' nose hairs) and no others.
#include "features/acne/acne_family.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/tools/tool_box_manager.h"
#include "engine/render/sprite_renderer.h"
#include "features/acne/acne.h"
#include "features/acne/acne_test_scene.h"
#include "features/acne/black_nose.h"
#include "features/acne/nose_hair.h"

namespace rp {
namespace {

// Runs the family's restore on a face with two pimples, blackheads and nose hairs, then condenses
// the state of that face into four flags and compares them with the table row of the restored
// kind. The tool test asks the tool box for the family's tools by kind and knows them by name.
// Acne1 starts inactive here, so a finished look has to include a pimple that was not showing.
const char* kFace = R"({
  "name": "Face",
  "children": [
    { "name": "Acnes", "components": [ { "type": "AcneParent" } ], "children": [
      { "template": "Templates/Features/Acne", "name": "Acne0", "position": [0.85, 2.9, 0] },
      { "template": "Templates/Features/Acne", "name": "Acne1", "active": false, "position": [-2.15, -0.25, 0] } ] },
    { "template": "Templates/Features/BlackNose" },
    { "template": "Templates/Features/NoseHair" }
  ]
})";

struct Looks {
  bool pimplesDone, groupShown, noseClear, hairsTrimmed;
};

Looks LooksOf(GameObject& face) {
  // The flags that sum up several objects start true and are joined with &=, so a single
  // unfinished pimple or hair turns them false.
  Looks looks{true, face.FindChild("Acnes")->activeSelf(), false, true};
  // Passing true makes the search count inactive objects: a finished group is switched off, and
  // its pimples must still be read.
  for (Acne* acne : face.GetComponentsInChildren<Acne>(true)) looks.pimplesDone &= acne->doneObject;
  looks.noseClear = !face.GetComponentInChildren<BlackNose>(true)->anceBlack->gameObject().activeSelf();
  for (NoseHair* hair : face.GetComponentsInChildren<NoseHair>(true)) looks.hairsTrimmed &= hair->doneObject;
  return looks;
}

TEST(AcneFamily, BringsTheStickAndTheStripBrush) {
  test::AcneScene scene;
  GameObject* stick = scene.box->Spawn(TypeOfAction::StickAcne);
  GameObject* brush = scene.box->Spawn(TypeOfAction::BrushAcnePeek);
  ASSERT_NE(stick, nullptr);
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(stick->name(), "AcneStick");
  EXPECT_EQ(brush->name(), "BrushAcnePeek");
  EXPECT_FALSE(AcneFamily().Serves(TypeOfAction::Scissors)) << "it trims nose hairs, but brings no scissors";
}

TEST(AcneFamily, ARestoreFinishesOnlyTheFeaturesTheKindChanges) {
  struct Case {
    TypeOfAction kind;
    Looks looks;
  };
  const Case cases[] = {
      {TypeOfAction::StickAcne, {true, false, false, false}},
      {TypeOfAction::FoamCleanser, {true, false, false, false}},
      {TypeOfAction::BrushAcnePeek, {false, true, true, false}},
      {TypeOfAction::Scissors, {false, true, false, true}},
      {TypeOfAction::Len, {false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.kind)));
    // Each kind gets a new scene, since a restore leaves the face finished and would carry over
    // into the next row.
    test::AcneScene scene;
    GameObject* face = scene.Build(kFace);
    AcneFamily().ForceFinishAction(c.kind, *face);
    const Looks looks = LooksOf(*face);
    EXPECT_EQ(looks.pimplesDone, c.looks.pimplesDone);
    EXPECT_EQ(looks.groupShown, c.looks.groupShown);
    EXPECT_EQ(looks.noseClear, c.looks.noseClear);
    EXPECT_EQ(looks.hairsTrimmed, c.looks.hairsTrimmed);
  }
}

}  // namespace
}  // namespace rp
