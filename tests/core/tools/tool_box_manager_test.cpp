/*
 * Checks how ToolBoxManager turns an action kind into a tool in the scene: a registered family
 * supplies the template, and the box picks the point, creates the object, initializes it and
 * records it as the current tool. Simple templates carrying a fixture component stand in for real
 * tools, so a test can read back the name, place and number of initializations. Missing points and
 * templates, two families claiming one kind, points given as UI rectangles, and wiring read from a
 * template are covered as well.
 */
#include "core/tools/tool_box_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/tools/i_spawn.h"
#include "core/tools/tool_families.h"
#include "core/tools/tool_family.h"
#include "engine/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fixtures/tools/fixture_world.h"
#include "support/log_capture.h"
#include "support/template_family.h"

namespace rp {
namespace {

using test::FixtureTool;
using test::FixtureWorld;

// Compares axis by axis with a small tolerance, because the points come out of float transforms.
// The text in what is printed on failure, which tells looped cases apart.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A tool template of the given name, leaning 30 degrees, that never flies in during the
// test.
std::shared_ptr<Template> NamedTool(const std::string& name) {
  // The lean lets a test see that spawning sets the position but keeps the template's own
  // rotation.
  return Template::FromJson({{"name", name},
                             {"rotation", 30},
                             {"components", {{{"type", "FixtureTool"}, {"waitCamera", 1000}}}}},
                            name);
}

// The stand-in family that brings a NamedTool named after the kind for `kinds`.
std::unique_ptr<test::TemplateFamily> NamedTools(std::vector<TypeOfAction> kinds) {
  // The family serves only the listed kinds, so a caller can leave one out on purpose. Building
  // the name from the kind ties each spawned object to the kind that was asked for.
  return std::make_unique<test::TemplateFamily>(std::move(kinds),
                                                [](TypeOfAction kind) { return NamedTool(std::string(ToString(kind))); });
}

// The points are plain scene objects whose transforms the box reads. The end point shares the box
// point, since no test that uses this helper checks the end.
ToolBoxManager* PlaceToolBox(Engine& engine, Vec3 spawnPoint, Vec3 boxPoint) {
  auto* box = engine.scene().CreateObject("ToolBox")->AddComponent<ToolBoxManager>();
  GameObject* spawn = engine.scene().CreateObject("SpawnPoint");
  spawn->transform().SetPosition(spawnPoint);
  GameObject* boxAt = engine.scene().CreateObject("BoxPoint");
  boxAt->transform().SetPosition(boxPoint);
  box->posSpawnToolMakeUp = spawn;
  box->posSpawnBox = boxAt;
  box->posEndBox = boxAt;
  return box;
}

TEST(ToolsToolBoxManager, EveryKindSpawnsItsFamilysTemplateAtItsTablePointOrNothing) {
  test::ToolWorld world({"", false, false});
  // The templates name FixtureTool as a component, so the registry must know that type before a
  // tool is created from them.
  test::RegisterFixtureComponents(world.registry());
  ToolBoxManager* box = PlaceToolBox(world.engine, {3, -5, 4}, {-2, -6, 1.5f});
  // Instance must return the box placed by hand; a second box would have no points set.
  ASSERT_EQ(ToolBoxManager::Instance(), box);
  std::vector<TypeOfAction> everyKind;
  for (int i = 0; i < kTypeOfActionCount; ++i) everyKind.push_back(TypeOfAction(i));
  // The family serves every kind, so a null tool below comes from the tool box's own choice and
  // not from a kind that nobody serves.
  world.AddFamily(NamedTools(everyKind));

  // The spawn point was placed at depth 4, yet tools there are expected at depth 0. ShaveFoam
  // alone appears at double the coordinates, (3, -5) becoming (6, -10).
  const Vec3 spawn{3, -5, 0}, twice{6, -10, 0}, boxPoint{-2, -6, 1.5f};
  using K = TypeOfAction;
  // The 31 kinds that bring a tool and where it appears; the box kinds keep the point's depth.
  std::map<TypeOfAction, Vec3> places;
  for (K k : {K::StickAcne, K::FoamCleanser, K::HandClean, K::ClearFoam, K::Foundation, K::ApplyFoundation,
              K::CleaningForcep, K::Bandage, K::EyeMask, K::BrushAcnePeek, K::Scissors, K::BrushEyeShadow, K::Razor,
              K::BrushEyebrow, K::BrushEyeLiner, K::Mascara, K::Len, K::BrushFaceContour, K::BrushNoseContour,
              K::BrushNoseHighLight, K::FaceBlush, K::Lip, K::EyeLash, K::ScissorHairBeard, K::Shower, K::Tape,
              K::RazorBeard, K::HandMoiture})
    places[k] = spawn;
  places[K::ShaveFoam] = twice;
  places[K::SkinMask] = boxPoint;
  places[K::Moiture] = boxPoint;
  // 28 kinds at the spawn point, one at twice that point and two at the box point. A map keeps one
  // entry per key, so a kind listed twice would make the count fall short.
  ASSERT_EQ(places.size(), 31u);
  for (int i = 0; i < kTypeOfActionCount; ++i) {
    const TypeOfAction kind = TypeOfAction(i);
    const std::string name(ToString(kind));
    // Something spawned before, so that clearing curToolSpawn shows.
    box->Spawn(TypeOfAction::Razor);
    // Counted after the Razor spawn, so an unchanged number shows that a kind without a tool
    // creates no object.
    const size_t objectsBefore = world.engine.scene().objects().size();
    GameObject* tool = box->Spawn(kind);
    auto it = places.find(kind);
    if (it == places.end()) {
      EXPECT_EQ(tool, nullptr) << name;
      // A kind without a tool must also clear the record, or the Razor from above would still
      // count as the current tool.
      EXPECT_EQ(box->curToolSpawn(), nullptr) << name;
      EXPECT_EQ(world.engine.scene().objects().size(), objectsBefore) << name;
      continue;
    }
    ASSERT_NE(tool, nullptr) << name;
    EXPECT_EQ(tool->name(), name);
    ExpectNear(tool->transform().position(), it->second, name);
    EXPECT_NEAR(tool->transform().eulerAngles().z, 30, 1e-3f) << name << ": the template's own rotation";
    auto* fixture = tool->GetComponent<FixtureTool>();
    // The box records the ISpawn part of the tool, so the fixture is cast to that base before the
    // pointers are compared.
    EXPECT_EQ(box->curToolSpawn(), static_cast<ISpawn*>(fixture)) << name;
    EXPECT_EQ(fixture->initializations, 1) << name;
  }
}

TEST(ToolsToolBoxManager, KindsNoFamilyBringsAndMissingPointsAreReported) {
  FixtureWorld world;
  test::LogCapture log;
  // No points are set on this box, so the StickAcne spawn below has to fall back to the origin and
  // still succeed.
  auto* box = world.engine.scene().CreateObject("ToolBox")->AddComponent<ToolBoxManager>();
  EXPECT_EQ(box->Spawn(TypeOfAction::Mascara), nullptr);
  EXPECT_EQ(box->SpawnTool(nullptr, {1, 1, 0}, "the loop end"), nullptr);
  GameObject* stick = box->Spawn(TypeOfAction::StickAcne);
  ASSERT_NE(stick, nullptr);
  ExpectNear(stick->transform().position(), {0, 0, 0}, "no spawn point: the origin");
  // Comparing the whole log fixes both the order and the number of the messages, one for each of
  // the three calls.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "error: ToolBoxManager: no tool family brings the tool of Mascara, so the action has no tool",
                             "error: ToolBoxManager: no template for the loop end, so it is not brought out",
                             "error: ToolBoxManager: \"posSpawnToolMakeUp\" is not set; tools use the world origin instead",
                         }));
}

TEST(ToolsToolBoxManager, AToolHandedOverToIsCreatedWhereAskedRecordedAndInitialized) {
  FixtureWorld world;
  ToolBoxManager* box = PlaceToolBox(world.engine, {3, -5, 0}, {});
  // The caller supplies both template and point, so no family is asked, the box's own points play
  // no part, and the depth of 0.5 is kept.
  GameObject* end = box->SpawnTool(NamedTool("end"), {1.5f, 2, 0.5f}, "the loop end");
  ASSERT_NE(end, nullptr);
  ExpectNear(end->transform().position(), {1.5f, 2, 0.5f}, "end part");
  auto* fixture = end->GetComponent<FixtureTool>();
  EXPECT_EQ(box->curToolSpawn(), static_cast<ISpawn*>(fixture));
  EXPECT_EQ(fixture->initializations, 1);
  // Recorded as a handle: once the tool is gone the box holds nothing.
  world.engine.scene().Destroy(end);
  // The destroyed tool is gone once the frame has run, so the box is asked only after a tick.
  world.Tick();
  EXPECT_EQ(box->curToolSpawn(), nullptr);
}

TEST(ToolsToolBoxManager, ASecondFamilyClaimingAKindsToolIsRefused) {
  FixtureWorld world;
  test::LogCapture log;
  ToolFamilies& families = ToolFamilies::Of(world.engine);
  families.Add(NamedTools({TypeOfAction::Razor}), world.registry());
  // The first family to claim a kind keeps it. The world's own family already brings Razor, so the
  // later claim is logged and dropped. Neither family lists Mascara, so Serves is false for it.
  EXPECT_EQ(std::string(families.ToolFamilyOf(TypeOfAction::Razor)->Name()), "fixture");
  EXPECT_TRUE(families.Serves(TypeOfAction::Razor));
  EXPECT_FALSE(families.Serves(TypeOfAction::Mascara));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "error: tool families: \"fixture\" and \"templates\" both bring the tool of Razor; the tool of "
                             "\"fixture\" is kept"}));
}

TEST(ToolsToolBoxManager, UiRectanglesGiveTheWorldPointTheCameraShowsUnderThem) {
  FixtureWorld world;
  GameObject* canvasObject = world.engine.scene().CreateObject("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto place = [&](const char* name, Vec2 anchor) {
    GameObject* go = world.engine.scene().CreateObject(name, &canvasObject->transform());
    auto* rect = go->AddComponent<RectTransform>();
    // Equal anchors and a zero anchored position put the rectangle's centre on that fraction of
    // the canvas, so its size of 100 does not affect the expected point.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({0, 0});
    return go;
  };
  auto* box = world.engine.scene().CreateObject("ToolBox")->AddComponent<ToolBoxManager>();
  box->posSpawnToolMakeUp = place("SpawnRect", {1, 0.5f});  // middle of the right edge
  box->posSpawnBox = place("BoxRect", {0, 0});               // bottom-left corner
  box->posEndBox = place("EndRect", {0.5f, 1});              // middle of the top edge
  world.Tick();
  // The expected values place the view's edges 5.4 units to each side and 9.6 units above and
  // below a camera centred on the origin.
  ExpectNear(box->PosSpawnToolMakeUp(), {5.4f, 0, 0}, "spawn");
  ExpectNear(box->PosSpawnBoxToolMakeUp(), {-5.4f, -9.6f, 0}, "box");
  ExpectNear(box->PosEndBoxToolMakeUp(), {0, 9.6f, 0}, "end");
  // The rectangles stay on screen when the camera moves, so their world points move along.
  world.camera->transform().SetPosition({1, 2, -10});
  // The camera's shift is simply added: 5.4 + 1 = 6.4 and 0 + 2 = 2. The point therefore has to be
  // worked out at each call; one kept from the earlier call would still say 5.4.
  ExpectNear(box->PosSpawnToolMakeUp(), {6.4f, 2, 0}, "spawn after the camera moved");
}

TEST(ToolsToolBoxManager, TheToolBoxTemplateWiresItsPointsAndTools) {
  FixtureWorld world;
  test::LogCapture log;
  ASSERT_NE(Instantiate(world.engine, "ToolBox"), nullptr);
  ToolBoxManager* box = ToolBoxManager::Instance();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->gameObject().name(), "ToolBox");
  ExpectNear(box->PosSpawnToolMakeUp(), {7, -6, 0}, "spawn point, z dropped");
  ExpectNear(box->PosSpawnBoxToolMakeUp(), {-3, -7, 2}, "box point, z kept");
  ExpectNear(box->PosEndBoxToolMakeUp(), {-3, -12, 2}, "box end");
  EXPECT_EQ(box->toolTest, TypeOfAction::StickAcne);
  GameObject* stick = box->Spawn(TypeOfAction::StickAcne);
  ASSERT_NE(stick, nullptr);
  // The fixture family's template for StickAcne has its own name, so unlike the NamedTools objects
  // this one is not called after the kind.
  EXPECT_EQ(stick->name(), "FixtureStick");
  EXPECT_EQ(box->curToolSpawn(), static_cast<ISpawn*>(stick->GetComponent<FixtureTool>()));
  EXPECT_EQ(stick->GetComponent<FixtureTool>()->_typeAction, TypeOfAction::StickAcne);
  // The streamed part is evaluated only when the check fails, so front() is not reached on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(ToolsToolBoxManager, BadActionKindsInTemplatesAreReportedAndKeepTheDefault) {
  FixtureWorld world;
  test::LogCapture log;
  // Three ways to be wrong: a name no kind has, a number no kind has, and a JSON type that is
  // neither name nor number. A bad value does not stop the build, so the object still exists and
  // the later components are still read.
  auto tmpl = Template::FromJson(
      {{"name", "Box"},
       {"components",
        {{{"type", "ToolBoxManager"}, {"toolTest", "Lipstick"}},
         {{"type", "FixtureTool"}, {"_typeAction", 77}},
         {{"type", "FixtureSpot"}, {"typeAction", true}}}}},
      "Box.json");
  GameObject* go = Instantiate(world.engine, *tmpl);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->GetComponent<ToolBoxManager>()->toolTest, TypeOfAction::StickAcne);
  // Each field keeps its own default, StickAcne for toolTest and None here, so a bad value does
  // not fall back to one shared kind.
  EXPECT_EQ(go->GetComponent<FixtureTool>()->_typeAction, TypeOfAction::None);
  // Each message gives the JSON path with the component's index, counted from 0, so the entry can
  // be found in the template.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "error: Box.json: /components/0/toolTest: no action kind named \"Lipstick\"",
                             "error: Box.json: /components/1/_typeAction: no action kind numbered 77",
                             "error: Box.json: /components/2/typeAction: expected an action kind name or number, found boolean",
                         }));
}

}  // namespace
}  // namespace rp
