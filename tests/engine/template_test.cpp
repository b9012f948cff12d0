/*
 * Builds objects from inline JSON and from fixture files, then checks fields, references, activity
 * and logged messages. The fixture points the engine at the fixture folder and registers Probe and
 * Tag, since a template can create only component types the registry knows. Probe copies some of
 * its fields in Awake, which lets a test tell whether a value was there before waking or arrived
 * later. Messages go to a LogCapture, and the tests expect an exact set of them, so an extra
 * warning fails as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string_view>

#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "support/log_capture.h"

namespace rp {
namespace {

enum class Mood { Calm = 0, Happy = 1, Grumpy = 2 };

}  // namespace

// The unnamed namespace is closed around this specialization because it has to be declared in a
// namespace that encloses the primary template.
template <>
struct EnumNames<Mood> {
  // Names match exactly, case included; anything else gives nullopt, which the reader reports as
  // "no such name".
  static std::optional<Mood> FromName(std::string_view name) {
    if (name == "Calm") return Mood::Calm;
    if (name == "Happy") return Mood::Happy;
    if (name == "Grumpy") return Mood::Grumpy;
    return std::nullopt;
  }
  // The range is checked before the cast, so 2 gives Grumpy while 3 and -1 give nullopt. A new
  // enumerator needs a new upper bound here and a line in FromName.
  static std::optional<Mood> FromInt(int v) { return v >= 0 && v <= 2 ? std::optional<Mood>(Mood(v)) : std::nullopt; }
};

namespace {

const std::string kFixtures = std::string(RP_TESTS_DIR) + "/fixtures/engine/resources";

// A small data asset: {"text": "..."}.
struct Note {
  static constexpr const char* kResourceKind = "note";
  std::string text;
  // Returns null on failure. If LoadJson fails, error is left as that call set it; a wrong "text"
  // entry sets its own message, built from the display name and the JSON path.
  static std::shared_ptr<Note> LoadResource(Resources& res, const std::string& path, std::string& error) {
    auto j = res.LoadJson(path, error);
    if (!j) return nullptr;
    auto text = j->find("text");
    // The end check has to come first, since an end iterator must not be dereferenced.
    if (text == j->end() || !text->is_string()) {
      error = res.DisplayName(path) + ": /text: expected a text";
      return nullptr;
    }
    auto note = std::make_shared<Note>();
    note->text = text->get<std::string>();
    return note;
  }
};

// Records what its fields held when it woke up.
struct Probe : Component {
  // These defaults are what a field keeps when the template leaves it out or gives a value that
  // cannot be read, so the error test can expect speed 1.
  float speed = 1;
  std::string label = "none";
  // The default z of 1 differs from 0 on purpose of the check below: a template axis with only x
  // and y shows whether z is kept or reset.
  Vec3 axis{0, 0, 1};
  Color tint = Color::White();
  Mood mood = Mood::Calm;
  std::vector<int> steps;
  std::map<std::string, Vec2> offsets;
  std::shared_ptr<Note> note;
  Ref<GameObject> target;
  Ref<Probe> peer;
  std::vector<Ref<GameObject>> group;

  bool awoken = false;
  float speedAtAwake = 0;
  std::string targetAtAwake, peerAtAwake;
  // Takes copies at this moment, because the live fields could be filled in later and hide a wrong
  // order. An unset reference is stored as "(null)" so that it cannot be mistaken for an object's
  // name.
  void Awake() override {
    awoken = true;
    speedAtAwake = speed;
    targetAtAwake = target ? target->name() : "(null)";
    peerAtAwake = peer ? peer->gameObject().name() : "(null)";
  }
};

struct Tag : Component {};

// Must run before the first Instantiate. The reader function ties each JSON key to a field; a key
// it does not ask for is reported as an unknown field.
void Register(Engine& engine) {
  auto& registry = engine.Service<ComponentRegistry>();
  registry.Add<Probe>("Probe", [](Probe& p, FieldReader& r) {
    r.Read("speed", p.speed);
    r.Read("label", p.label);
    r.Read("axis", p.axis);
    r.Read("tint", p.tint);
    r.Read("mood", p.mood);
    r.Read("steps", p.steps);
    r.Read("offsets", p.offsets);
    // From here on the JSON holds strings that stand for something else: a resource path for
    // Asset, and object paths counted from the template root for the three reference readers.
    r.Asset("note", p.note);
    r.Object("target", p.target);
    r.ComponentRef("peer", p.peer);
    r.ObjectList("group", p.group);
  });
  registry.Add<Tag>("Tag");
}

struct TemplateTest : ::testing::Test {
  // Config is static because it runs while the members are still being constructed.
  TemplateTest() : engine(Config()) { Register(engine); }
  static EngineConfig Config() {
    EngineConfig c;
    c.resourcesDir = kFixtures;
    return c;
  }
  // The second argument of FromJson is the name that messages show in place of a file. Gives null
  // when the JSON is not a usable template.
  GameObject* Build(const char* text) {
    auto tmpl = Template::FromJson(nlohmann::json::parse(text), "tests/inline.json");
    return tmpl ? Instantiate(engine, *tmpl) : nullptr;
  }
  // Declared before engine, so capturing starts before the engine is built and ends after it is
  // torn down.
  test::LogCapture log;
  Engine engine;
};

TEST_F(TemplateTest, EveryFieldAndReferenceIsSetBeforeAwake) {
  // The root refers to Arm and Hand, which appear later in the text, so references can be resolved
  // only once the whole tree exists, and Awake has to wait for that.
  GameObject* root = Build(R"({
    "name": "Tool", "position": [1, 2, 3], "rotation": 90, "scale": [2, 2], "layer": 5, "tag": "Tools",
    "components": [{ "type": "Probe", "speed": 2.5, "label": "stick", "axis": {"x": 1, "y": 0}, "tint": "#FF000080",
                     "mood": "Grumpy", "steps": [3, 1, 2], "offsets": {"left": [1, 2], "right": {"x": 3, "y": 4}}, "note": "notes/hello",
                     "target": "Arm/Hand", "peer": "Arm", "group": ["Arm", "", "Arm/Hand"] }],
    "children": [{ "name": "Arm", "components": [{ "type": "Probe", "speed": 4, "target": "" }],
                   "children": [{ "name": "Hand", "components": [{ "type": "Tag" }] }] }]
  })");
  ASSERT_NE(root, nullptr);
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  auto* p = root->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->awoken);
  EXPECT_FLOAT_EQ(p->speedAtAwake, 2.5f);
  EXPECT_EQ(p->targetAtAwake, "Hand");
  EXPECT_EQ(p->peerAtAwake, "Arm");
  EXPECT_EQ(p->label, "stick");
  // The template gives no z and the field default was 1, so an omitted z reads as 0 instead of
  // keeping the default.
  EXPECT_EQ(p->axis, Vec3(1, 0, 0));
  EXPECT_EQ(p->tint.r, 1.0f);
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->mood, Mood::Grumpy);
  EXPECT_EQ(p->steps, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(p->offsets, (std::map<std::string, Vec2>{{"left", {1, 2}}, {"right", {3, 4}}}));
  ASSERT_NE(p->note, nullptr);
  EXPECT_EQ(p->note->text, "hello");
  ASSERT_EQ(p->group.size(), 3u);
  EXPECT_EQ(p->group[1].get(), root);  // "" is the template root
  EXPECT_EQ(p->group[2]->name(), "Hand");

  auto* arm = root->FindChild("Arm")->GetComponent<Probe>();
  EXPECT_FLOAT_EQ(arm->speedAtAwake, 4.0f);
  // Arm's own target is "", yet it finds Tool: paths start at the template root, not at the object
  // that holds the component.
  EXPECT_EQ(arm->targetAtAwake, "Tool");
  EXPECT_EQ(root->layer, 5);
  EXPECT_EQ(root->tag, "Tools");
  EXPECT_EQ(root->transform().localPosition(), Vec3(1, 2, 3));
  // A single number for rotation is a turn about z in degrees.
  EXPECT_NEAR(root->transform().localEulerAngles().z, 90, 1e-3);
  // A scale of two numbers leaves z at 1.
  EXPECT_EQ(root->transform().localScale(), Vec3(2, 2, 1));
}

TEST_F(TemplateTest, InactiveObjectsAreBuiltAsleep) {
  GameObject* root = Build(R"({
    "name": "Panel", "children": [
      { "name": "Hidden", "active": false, "components": [{ "type": "Probe" }],
        "children": [{ "name": "Inner", "components": [{ "type": "Probe" }] }] },
      { "name": "Off", "components": [{ "type": "Probe", "enabled": false }] } ]
  })");
  ASSERT_NE(root, nullptr);
  GameObject* hidden = root->FindChild("Hidden");
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_FALSE(hidden->GetComponent<Probe>()->awoken);
  // Inner is active itself but sleeps because its parent is inactive.
  EXPECT_FALSE(root->FindChild("Hidden/Inner")->GetComponent<Probe>()->awoken);
  auto* off = root->FindChild("Off")->GetComponent<Probe>();
  EXPECT_FALSE(off->enabled());
  EXPECT_TRUE(off->awoken);  // a disabled component still wakes with its object
  // Activating Hidden wakes the whole branch, Inner included.
  hidden->SetActive(true);
  EXPECT_TRUE(hidden->GetComponent<Probe>()->awoken);
  EXPECT_TRUE(root->FindChild("Hidden/Inner")->GetComponent<Probe>()->awoken);
}

TEST_F(TemplateTest, NestedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
  // TipA and TipB come from the same template file. The entries beside "template" override that
  // file's values for the one child, and whatever is not given, such as TipB's position, stays as
  // in the file.
  GameObject* root = Build(R"({
    "name": "Box",
    "components": [{ "type": "Probe", "group": ["TipA/Point", "TipB"] }],
    "children": [{ "template": "templates/tip", "name": "TipA", "position": [4, 0, 0] },
                 { "template": "templates/tip", "name": "TipB", "active": false }]
  })");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  GameObject* a = root->FindChild("TipA");
  GameObject* b = root->FindChild("TipB");
  // Both pointers are dereferenced below, so a missing child has to stop the test here.
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->transform().localPosition(), Vec3(4, 0, 0));
  EXPECT_EQ(b->transform().localPosition(), Vec3(0, 0.5f, 0));  // the nested template's own
  EXPECT_FALSE(b->activeSelf());
  auto* tipProbe = a->GetComponent<Probe>();
  EXPECT_FLOAT_EQ(tipProbe->speedAtAwake, 7);
  EXPECT_EQ(tipProbe->target.get(), a->FindChild("Point"));  // "Point" under its own root
  EXPECT_FALSE(b->GetComponent<Probe>()->awoken);
  auto* boxProbe = root->GetComponent<Probe>();
  ASSERT_EQ(boxProbe->group.size(), 2u);
  // Paths in the outer template reach into a nested one, here to TipA's own child Point.
  EXPECT_EQ(boxProbe->group[0].get(), a->FindChild("Point"));
  // A reference to an inactive object is resolved too; TipB merely has not woken.
  EXPECT_EQ(boxProbe->group[1].get(), b);
}

TEST_F(TemplateTest, ContentErrorsNameTheFileAndJsonPathAndTheRestIsBuilt) {
  // Nearly every entry is wrong in its own way, so one build shows that each mistake is reported
  // at its JSON path and that reading goes on after it. The valid parts, such as "label" and Arm's
  // Tag, have to survive.
  GameObject* root = Build(R"({
    "name": "Root",
    "components": [{ "type": "Probe", "sped": 3, "speed": "fast", "label": "kept", "steps": [1, 2, "x"],
                     "target": "Arm/Nowhere", "peer": "Arm", "note": "notes/none", "mood": "Sleepy" },
                   { "name": "no type" }],
    "children": [{ "name": "Arm", "colour": "red", "components": [{ "type": "Nope" }, { "type": "Tag" }] },
                 { "template": "templates/none" },
                 { "template": "templates/loop" },
                 "oops"]
  })");
  ASSERT_NE(root, nullptr);
  const std::vector<std::string> expected = {
      R"(warning: tests/inline.json: /components/0: unknown field "sped")",
      R"(error: tests/inline.json: /components/0/speed: expected a number, found string)",
      R"(error: tests/inline.json: /components/0/steps/2: expected a whole number, found string)",
      R"(error: tests/inline.json: /components/0/mood: no such name "Sleepy")",
      R"(error: tests/inline.json: /components/0/note: no such note "notes/none")",
      R"(error: tests/inline.json: /components/1: missing "type")",
      R"(error: tests/inline.json: /children/0/components/0: unknown component type "Nope")",
      R"(warning: tests/inline.json: /children/0: unknown field "colour")",
      R"(error: tests/inline.json: /children/1/template: no such template "templates/none")",
      R"(error: resources/templates/loop.json: /children/0/template: template "templates/loop" contains itself)",
      R"(error: tests/inline.json: /children/3: expected an object, found string)",
      R"(error: tests/inline.json: /components/0/target: no object at path "Arm/Nowhere")",
      R"(error: tests/inline.json: /components/0/peer: no such component on the object at path "Arm")",
  };
  auto lines = log.lines();
  // Count also matches part of a line, as the "column " check in the next test shows. The size
  // check and the loop after it make sure that no further lines exist and that each one equals an
  // expected line in full.
  for (const auto& line : expected) EXPECT_EQ(log.Count(line), 1) << line;
  EXPECT_EQ(lines.size(), expected.size());
  for (const auto& line : lines) EXPECT_NE(std::find(expected.begin(), expected.end(), line), expected.end()) << line;

  auto* p = root->GetComponent<Probe>();
  EXPECT_FLOAT_EQ(p->speed, 1);  // the default stays
  EXPECT_EQ(p->label, "kept");
  // One bad element rejects the whole list: [1, 2, "x"] leaves steps at its empty default, not at
  // [1, 2].
  EXPECT_TRUE(p->steps.empty());
  // The unknown type before it in the list did not stop Tag from being added.
  EXPECT_NE(root->FindChild("Arm")->GetComponent<Tag>(), nullptr);
  // The object for templates/loop is built once; only the reference to itself inside it is
  // refused.
  EXPECT_NE(root->FindChild("Loop"), nullptr);
}

TEST_F(TemplateTest, MissingOrMalformedTemplateFilesYieldNothing) {
  EXPECT_EQ(Instantiate(engine, "templates/none"), nullptr);
  // Asked for a second time on purpose: the result is null again, but the message is still logged
  // just once.
  EXPECT_EQ(Instantiate(engine, "templates/none"), nullptr);
  EXPECT_EQ(Instantiate(engine, "templates/broken"), nullptr);
  EXPECT_EQ(log.Count("error: resources/templates/none: no such file"), 1);
  // Only the start of the message is compared, up to the column number.
  EXPECT_EQ(log.Count("error: resources/templates/broken.json: line 3, column "), 1);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(Template::FromJson(nlohmann::json::array(), "tests/list.json"), nullptr);
  EXPECT_EQ(log.Count("error: tests/list.json: expected a template object, found array"), 1);
  // A failed instantiation must not leave half-built objects in the scene.
  EXPECT_TRUE(engine.scene().objects().empty());
}

TEST_F(TemplateTest, PlacedInstantiateSetsWorldPositionAndRotationUnderParent) {
  GameObject* parent = engine.scene().CreateObject("Parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  auto tmpl = Template::FromJson(nlohmann::json::parse(R"({"name": "T", "position": [1, 1, 0]})"), "tests/t.json");
  // Position and rotation are in world space and replace the template's own. With the parent at x
  // 10, a world x of 3 means a local x of -7.
  GameObject* go = Instantiate(engine, *tmpl, Vec3(3, 4, 0), Vec3(0, 0, 45), &parent->transform());
  EXPECT_EQ(go->transform().parent(), &parent->transform());
  EXPECT_NEAR(go->transform().position().x, 3, 1e-5);
  EXPECT_NEAR(go->transform().position().y, 4, 1e-5);
  EXPECT_NEAR(go->transform().eulerAngles().z, 45, 1e-3);
  // Placing one instance leaves the template itself as it was, so it can be used again.
  EXPECT_EQ(tmpl->position(), Vec3(1, 1, 0));
  EXPECT_EQ(tmpl->name(), "T");
}

}  // namespace
}  // namespace rp
