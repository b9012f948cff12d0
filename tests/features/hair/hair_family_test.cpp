// The hair family as the core sees it: the tools it brings, the restore of a resumed level
// (each kind brings the hair to the look it leaves) and what the content check finds wrong
// with a character the tools cannot finish on.
#include "features/hair/hair_family.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tools/tool_box_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template_builder.h"
#include "features/hair/hair_test_scene.h"

namespace rp {
namespace {

// Gives each hair state its own node, so that a restore can be judged by which nodes show. The cut
// pieces have no colliders here, as this head is only restored and never cut.
const char* kHead = R"({
  "name": "Head",
  "children": [
    { "name": "Hair", "components": [ { "type": "Hair", "spriteDefault": "Hair/Default" } ], "children": [ { "name": "Default" } ] },
    { "name": "HairDown", "components": [ { "type": "HairDown" } ] },
    { "name": "HairWet", "components": [ { "type": "HairWet" } ],
      "children": [ { "name": "Wet", "components": [ { "type": "SpriteRenderer" } ] } ] },
    { "name": "HairUp", "components": [ { "type": "HairUp" }, { "type": "SpriteRenderer" } ] },
    { "name": "Tape", "components": [ { "type": "Tape" }, { "type": "SpriteRenderer" } ] },
    { "name": "HairBeard", "components": [ { "type": "HairBeardDown", "longHair": "HairBeard/LongHair", "beard": "HairBeard/Beard" } ],
      "children": [ { "name": "Beard", "children": [ { "name": "Chin", "components": [ { "type": "ObjectCutted" } ] } ] },
                    { "name": "LongHair", "children": [ { "name": "Lock", "components": [ { "type": "ObjectCutted" } ] } ] } ] }
  ]
})";

// The cases fill this by position, so the order of the fields is part of the table's meaning:
// {true, true, true, false, false, true} reads as default, loose and wet hair showing, no taped-up
// hair, no band, beard still there.
struct Looks {
  bool defaultHair, loose, wet, upShown, band, beard;
};

// Reads every part in the way that part is shown or hidden, and needs a head with all of these
// paths, since missing ones are not checked for.
Looks LooksOf(GameObject& head) {
  auto active = [&](const char* path) { return head.FindChild(path)->activeSelf(); };
  // The wet hair counts only when its object is active and its layer fully opaque, because an
  // active object may still be clear. Taped-up hair is judged by alpha, the band by its renderer's
  // switch, and the beard counts while either of its groups is active. The exact comparison with 1
  // makes a half-finished fade count as not shown.
  return {active("Hair/Default"), active("HairDown"), active("HairWet") && head.FindChild("HairWet/Wet")->GetComponent<SpriteRenderer>()->color.a == 1,
          head.FindChild("HairUp")->GetComponent<SpriteRenderer>()->color.a == 1, head.FindChild("Tape")->GetComponent<SpriteRenderer>()->enabled(),
          active("HairBeard/Beard") || active("HairBeard/LongHair")};
}

TEST(HairFamily, BringsTheScissorsTheHairScissorsAndTheBandAndPlaysTheHairstyleWithoutATool) {
  test::HairScene scene;
  // The spawned object's name need not match its kind: the Tape kind brings an object called
  // TapeTool.
  for (auto [kind, name] : {std::pair{TypeOfAction::Scissors, "Scissors"}, std::pair{TypeOfAction::ScissorHairBeard, "ScissorHairBeard"},
                            std::pair{TypeOfAction::Tape, "TapeTool"}}) {
    GameObject* tool = scene.box->Spawn(kind);
    ASSERT_NE(tool, nullptr) << name;
    EXPECT_EQ(tool->name(), name);
  }
  // Serving a kind and bringing a tool for it are separate answers. Hair is served with no tool,
  // so a caller has to ask both before it expects something to spawn.
  EXPECT_TRUE(HairFamily().Serves(TypeOfAction::Hair));
  EXPECT_FALSE(HairFamily().BringsTool(TypeOfAction::Hair));
}

TEST(HairFamily, ARestoreBringsTheHairToTheLookOfTheKindSkipped) {
  struct Case {
    TypeOfAction kind;
    Looks looks;
  };
  // Each row is the whole look, so it also proves what a kind leaves alone: the scissors take off
  // the beard and nothing else, and the tape hides the default, loose and wet hair but keeps the
  // beard. Hair and Len expect the look of an untouched head.
  const Case cases[] = {
      {TypeOfAction::Shower, {true, true, true, false, false, true}},
      {TypeOfAction::Tape, {false, false, false, true, true, true}},
      {TypeOfAction::ScissorHairBeard, {true, true, false, false, false, false}},
      {TypeOfAction::Hair, {true, true, false, false, false, true}},  // the saved pick does it
      {TypeOfAction::Len, {true, true, false, false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.kind)));
    // A new scene for each row, since a restore changes the head and would carry over into the
    // next one.
    test::HairScene scene;
    GameObject* head = scene.Build(kHead);
    // No tick follows, so the restore must set the final look directly and not start a fade
    // towards it.
    HairFamily().ForceFinishAction(c.kind, *head);
    const Looks looks = LooksOf(*head);
    // Compared one by one, so that a failure names the part that differs and the trace above adds
    // the kind.
    EXPECT_EQ(looks.defaultHair, c.looks.defaultHair);
    EXPECT_EQ(looks.loose, c.looks.loose);
    EXPECT_EQ(looks.wet, c.looks.wet);
    EXPECT_EQ(looks.upShown, c.looks.upShown);
    EXPECT_EQ(looks.band, c.looks.band);
    EXPECT_EQ(looks.beard, c.looks.beard);
  }
}

TEST(HairFamily, TheContentCheckFindsWhatTheToolsCannotFinishOn) {
  struct Case {
    TypeOfAction kind;
    const char* character;
    const char* problem;  // empty: none
  };
  // The expected text is only a part of what the check reports, so a row may raise further
  // problems. The bare Chin piece, for instance, sits beside a Long group without pieces, and the
  // row asks only for the missing trigger.
  const Case cases[] = {
      {TypeOfAction::Scissors, R"({ "name": "C", "children": [ { "template": "Templates/Features/NoseHair" } ] })", ""},
      {TypeOfAction::Scissors, R"({ "name": "C" })", "the scissors wait for 2 nose hair(s), the character has 0"},
      {TypeOfAction::ScissorHairBeard, R"({ "name": "C" })", "the character has none (HairBeardDown)"},
      {TypeOfAction::ScissorHairBeard, R"({ "name": "C", "children": [ { "name": "HB",
          "components": [ { "type": "HairBeardDown", "beard": "HB/Beard", "longHair": "HB/Long" } ],
          "children": [ { "name": "Beard", "children": [ { "name": "Chin", "components": [ { "type": "ObjectCutted" } ] } ] },
                        { "name": "Long" } ] } ] })",
       "\"Chin\" has no trigger"},
      {TypeOfAction::ScissorHairBeard, R"({ "name": "C", "children": [ { "name": "HB",
          "components": [ { "type": "HairBeardDown", "beard": "HB/Beard", "longHair": "HB/Long" } ],
          "children": [ { "name": "Beard" }, { "name": "Long" } ] } ] })",
       "has no piece to cut"},
      {TypeOfAction::Tape, R"({ "name": "C" })", "the character has none (Tape)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.kind)) + " on " + c.character);
    test::HairScene scene;
    std::shared_ptr<Template> character = Template::FromJson(nlohmann::json::parse(c.character), "character");
    // The family's own template is used, so a number such as the 2 nose hairs comes from the tool
    // itself and not from this test.
    std::shared_ptr<Template> tool = HairFamily().ToolTemplate(scene.engine, c.kind);
    ASSERT_NE(tool, nullptr);
    std::string found;
    // The two inspections are nested so that face and tool exist together while CheckTool compares
    // them. The findings are collected in a string outside, to be read after both are over.
    TemplateBuilder::Inspect(scene.engine, *character, [&](GameObject& face) {
      TemplateBuilder::Inspect(scene.engine, *tool, [&](GameObject& t) {
        for (const ToolFamily::ToolProblem& p : HairFamily().CheckTool(c.kind, t, face)) found += p.what + "\n";
      });
    });
    // An empty expected text takes the else branch, where a single finding of any kind fails the
    // row.
    if (*c.problem) EXPECT_NE(found.find(c.problem), std::string::npos) << found;
    else EXPECT_EQ(found, "");
  }
}

}  // namespace
}  // namespace rp
