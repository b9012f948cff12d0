/*
 * Checks 2D trigger hooks, point queries, outline splitting and the loading of collider fields.
 * The trigger tests build a TriggerScene, place objects by writing their transforms, run one fixed
 * step and compare the lines that the TriggerLog components wrote. The comparison is exact, so it
 * covers the order of the hooks as well as their number. Changes made between calls are picked up
 * by the next step or query.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/split_convex.h"
#include "engine/physics2d.h"
#include "engine/scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

using Log = std::vector<std::string>;

// Writes "<object> enter|stay|exit <other object>" for every trigger hook it receives.
struct TriggerLog : Component {
  // Points at the log shared by the whole scene, not owned. It has to be set before the first
  // hook, as Write uses it without a check.
  Log* log = nullptr;
  // Optional reaction to an enter. It runs after the line is written, so the meeting is on record
  // even if the reaction destroys an object.
  std::function<void(Collider2D&)> onEnter;
  void Write(const char* what, Collider2D& other) { log->push_back(gameObject().name() + " " + what + " " + other.gameObject().name()); }
  void OnTriggerEnter2D(Collider2D& other) override {
    Write("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }
};

// A static 1x1 feature per name at the given spots and a dynamic round tool far away.
struct TriggerScene {
  Engine engine;
  Log log;

  GameObject* Feature(const std::string& name, Vec2 at) {
    GameObject* go = engine.scene().CreateObject(name);
    go->transform().SetPosition({at, 0});
    go->AddComponent<BoxCollider2D>();
    go->AddComponent<TriggerLog>()->log = &log;
    return go;
  }
  // Starts at x 10, clear of the features, so that a test chooses the moment of first contact by
  // moving it. Without a body the type is ignored.
  GameObject* Tool(RigidbodyType2D type = RigidbodyType2D::Dynamic, bool withBody = true) {
    GameObject* go = engine.scene().CreateObject("Tool");
    go->transform().SetPosition({10, 0, 0});
    if (withBody) go->AddComponent<Rigidbody2D>()->bodyType = type;
    go->AddComponent<CircleCollider2D>()->radius = 0.25f;
    go->AddComponent<TriggerLog>()->log = &log;
    return go;
  }
  // One frame of exactly one fixed step; returns what the hooks wrote.
  Log Step() {
    log.clear();
    engine.Tick(0.02f);
    return log;
  }
  static void Move(GameObject* go, Vec2 to) { go->transform().SetPosition({to, 0}); }
};

TEST(Physics2D, EnterStayExitBothWaysAndExitBeforeEnter) {
  TriggerScene s;
  s.Feature("A", {0, 0});
  s.Feature("B", {0, 3});
  GameObject* tool = s.Tool();
  EXPECT_EQ(s.Step(), Log{});
  // The circle spans x 0.25 to 0.75 and A's box ends at 0.5, so they overlap.
  TriggerScene::Move(tool, {0.5f, 0});
  EXPECT_EQ(s.Step(), (Log{"A enter Tool", "Tool enter A"}));
  EXPECT_EQ(s.Step(), (Log{"A stay Tool", "Tool stay A"}));
  tool->transform().SetLocalScale({1.1f, 1.1f, 1});  // a rebuilt shape keeps the contact going
  EXPECT_EQ(s.Step(), (Log{"A stay Tool", "Tool stay A"}));
  TriggerScene::Move(tool, {0, 3});  // straight from A to B in one step
  // Exits arrive before enters, so a hook that remembers one current contact does not clear it
  // right after setting it.
  EXPECT_EQ(s.Step(), (Log{"A exit Tool", "Tool exit A", "B enter Tool", "Tool enter B"}));
  TriggerScene::Move(tool, {10, 0});
  EXPECT_EQ(s.Step(), (Log{"B exit Tool", "Tool exit B"}));
  EXPECT_EQ(s.Step(), Log{});
}

// A switched-off collider forgets its contacts without an exit hook, whether the switch is on the
// collider, its object or a parent. Code that counts enters and exits can't expect them to balance
// here.
TEST(Physics2D, SwitchingAColliderOffIsSilentAndBackOnEnters) {
  struct Case {
    const char* name;
    std::function<void(GameObject* tool, GameObject* feature, bool on)> set;
  };
  const Case cases[] = {
      {"tool collider", [](GameObject* t, GameObject*, bool on) { t->GetComponent<Collider2D>()->SetEnabled(on); }},
      {"feature collider", [](GameObject*, GameObject* f, bool on) { f->GetComponent<Collider2D>()->SetEnabled(on); }},
      {"tool object", [](GameObject* t, GameObject*, bool on) { t->SetActive(on); }},
      {"feature parent", [](GameObject*, GameObject* f, bool on) { f->transform().parent()->gameObject().SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerScene s;
    GameObject* parent = s.engine.scene().CreateObject("Face");
    GameObject* feature = s.Feature("A", {0, 0});
    feature->transform().SetParent(&parent->transform());
    GameObject* tool = s.Tool();
    TriggerScene::Move(tool, {0.2f, 0});
    EXPECT_EQ(s.Step(), (Log{"A enter Tool", "Tool enter A"}));
    c.set(tool, feature, false);
    EXPECT_EQ(s.Step(), Log{});
    // Stays within reach of A, so the tool still overlaps it when switched back on and has to
    // enter anew.
    TriggerScene::Move(tool, {0.3f, 0});
    EXPECT_EQ(s.Step(), Log{});
    c.set(tool, feature, true);
    EXPECT_EQ(s.Step(), (Log{"A enter Tool", "Tool enter A"}));
    // Off and on again between two steps still reads as a fresh meeting.
    c.set(tool, feature, false);
    c.set(tool, feature, true);
    EXPECT_EQ(s.Step(), (Log{"A enter Tool", "Tool enter A"}));
  }
}

// The survivor hears nothing either: A gets no exit, whether the object or only its collider goes,
// at once or deferred.
TEST(Physics2D, DestroyedColliderRaisesNothing) {
  struct Case {
    const char* name;
    std::function<void(Scene&, GameObject* tool)> destroy;
  };
  const Case cases[] = {
      {"object, deferred", [](Scene& sc, GameObject* t) { sc.Destroy(t); }},
      {"collider, deferred", [](Scene& sc, GameObject* t) { sc.Destroy(t->GetComponent<Collider2D>()); }},
      {"object, at once", [](Scene& sc, GameObject* t) { sc.DestroyImmediate(t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerScene s;
    s.Feature("A", {0, 0});
    GameObject* tool = s.Tool();
    TriggerScene::Move(tool, {0.2f, 0});
    EXPECT_EQ(s.Step(), (Log{"A enter Tool", "Tool enter A"}));
    c.destroy(s.engine.scene(), tool);
    // Two steps are watched, so an exit arriving late after a deferred removal would show as well.
    EXPECT_EQ(s.Step(), Log{});
    EXPECT_EQ(s.Step(), Log{});
  }
}

TEST(Physics2D, HookMayDestroyOrDisableWhatItMeets) {
  // The tool lands on A and B at once; A's hook removes the tool (or switches B off), and
  // nothing queued for the removed side arrives afterwards.
  struct Case {
    const char* name;
    std::function<void(Scene&, Collider2D& other, GameObject* b)> onEnter;
    Log expected;
  };
  // A one-line log means that the tool's own enter was dropped too, even when Destroy is deferred.
  // With B off, the pair with A still completes and only B's lines are missing.
  const Case cases[] = {
      {"destroy the tool at once", [](Scene& sc, Collider2D& other, GameObject*) { sc.DestroyImmediate(&other.gameObject()); },
       {"A enter Tool"}},
      {"destroy the tool at frame end", [](Scene& sc, Collider2D& other, GameObject*) { sc.Destroy(&other.gameObject()); },
       {"A enter Tool"}},
      {"switch B off", [](Scene&, Collider2D&, GameObject* b) { b->GetComponent<Collider2D>()->SetEnabled(false); },
       {"A enter Tool", "Tool enter A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerScene s;
    GameObject* a = s.Feature("A", {0, 0});
    // B spans x 0.3 to 1.3 and A -0.5 to 0.5; the tool at 0.4 with radius 0.25 reaches both. A and
    // B overlap too, but have no body and do not meet.
    GameObject* b = s.Feature("B", {0.8f, 0});
    Scene& scene = s.engine.scene();
    a->GetComponent<TriggerLog>()->onEnter = [&](Collider2D& other) { c.onEnter(scene, other, b); };
    GameObject* tool = s.Tool();
    TriggerScene::Move(tool, {0.4f, 0});
    EXPECT_EQ(s.Step(), c.expected);
    // The size tells the cases apart: one line means the tool is gone and the next step is silent,
    // two mean it still rests on A.
    EXPECT_EQ(s.Step(), c.expected.size() == 1 ? Log{} : (Log{"A stay Tool", "Tool stay A"}));
  }
}

// A feature without a body meets the tool only if the tool has a dynamic or kinematic one. A
// static body has the same effect as none.
TEST(Physics2D, OnlyPairsWithAMovingBodyMeet) {
  struct Case {
    const char* name;
    RigidbodyType2D type;
    bool withBody;
    bool meets;
  };
  const Case cases[] = {
      {"dynamic", RigidbodyType2D::Dynamic, true, true},
      {"kinematic", RigidbodyType2D::Kinematic, true, true},
      {"static body", RigidbodyType2D::Static, true, false},
      {"no body", RigidbodyType2D::Dynamic, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerScene s;
    s.Feature("A", {0, 0});
    GameObject* tool = s.Tool(c.type, c.withBody);
    TriggerScene::Move(tool, {0, 0});
    EXPECT_EQ(s.Step(), c.meets ? (Log{"A enter Tool", "Tool enter A"}) : Log{});
  }
}

TEST(Physics2D, BodyOnAParentHearsItsPartsWhichNeverMeetEachOther) {
  TriggerScene s;
  s.Feature("A", {0, 0});
  GameObject* tool = s.engine.scene().CreateObject("Tool");
  // The body sits on an object without a collider of its own; the colliders on its children act as
  // its shapes.
  tool->AddComponent<Rigidbody2D>();
  tool->AddComponent<TriggerLog>()->log = &s.log;
  for (const char* name : {"Tip", "Handle"}) {
    GameObject* part = s.engine.scene().CreateObject(name, &tool->transform());
    part->AddComponent<BoxCollider2D>();
    part->AddComponent<TriggerLog>()->log = &s.log;
  }
  tool->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(s.Step(), Log{});  // the overlapping parts ignore each other
  tool->transform().SetPosition({0, 0, 0});
  // Each part reports its own contact, and the object with the body hears of it too, so Tool
  // enters A twice: once for Tip, once for Handle.
  EXPECT_EQ(s.Step(), (Log{"A enter Tip", "Tip enter A", "Tool enter A", "A enter Handle", "Handle enter A", "Tool enter A"}));
}

TEST(Physics2D, OverlapPointFollowsTransformsShapesAndSwitches) {
  Engine engine;
  Scene& scene = engine.scene();
  auto named = [&](const char* name, Vec2 at) {
    GameObject* go = scene.CreateObject(name);
    go->transform().SetPosition({at, 0});
    return go;
  };
  auto* box = named("Box", {0, 0})->AddComponent<BoxCollider2D>();
  box->size = {2, 1};
  box->transform().SetLocalEulerAngles({0, 0, 90});  // now 1 wide, 2 tall
  GameObject* circleGo = named("Circle", {5, 0});
  circleGo->transform().SetLocalScale({2, 0.5f, 1});  // radius grows with the larger factor
  circleGo->AddComponent<CircleCollider2D>()->offset = {0.5f, 0};  // centre at x 6
  auto* ell = named("L", {0, 10})->AddComponent<PolygonCollider2D>();
  ell->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // concave
  auto names = [&](Vec2 p) {
    std::vector<std::string> out;
    for (Collider2D* c : engine.physics().OverlapPoint(p)) out.push_back(c->gameObject().name());
    return out;
  };
  using Names = std::vector<std::string>;
  struct Case {
    Vec2 point;
    Names expected;
  };
  // 0, 0.9 is inside only because the box is turned; unturned it would end at y 0.5. 1.5, 11.5
  // lies in the notch of the L, which a test against its bounds would get wrong.
  const Case cases[] = {
      {{0, 0.9f}, {"Box"}},  {{0.9f, 0}, {}},        {{6.9f, 0}, {"Circle"}}, {{7.2f, 0}, {}},
      {{0.5f, 10.5f}, {"L"}}, {{1.5f, 11.5f}, {}}, {{0.5f, 11.5f}, {"L"}},  {{1.5f, 10.5f}, {"L"}},
  };
  for (const Case& c : cases) EXPECT_EQ(names(c.point), c.expected) << c.point.x << ", " << c.point.y;

  box->transform().SetPosition({0, 10, 0});  // seen without a step in between
  EXPECT_EQ(names({0.4f, 10.5f}), (Names{"Box", "L"}));
  // The field is written directly, with no call to announce it; the next query still uses the new
  // size.
  box->size = {2, 4};  // turned: 4 wide, 2 tall
  EXPECT_EQ(names({-1.8f, 10}), (Names{"Box"}));
  const Rect b = box->bounds();
  EXPECT_NEAR(b.x, -2, 1e-4f);
  EXPECT_NEAR(b.y, 9, 1e-4f);
  EXPECT_NEAR(b.w, 4, 1e-4f);
  EXPECT_NEAR(b.h, 2, 1e-4f);
  box->SetEnabled(false);
  EXPECT_EQ(names({0.4f, 10.5f}), (Names{"L"}));
  // The point is the box's centre, so only the switch can make this false.
  EXPECT_FALSE(box->OverlapPoint({0, 10}));
  EXPECT_TRUE(ell->OverlapPoint({0.5f, 10.5f}));
}

TEST(Physics2D, SplitConvexKeepsTheAreaAndDropsDegenerateOutlines) {
  // Shoelace formula with the sign kept: counter-clockwise pieces count positive and clockwise
  // ones negative, so a piece wound the other way would lower the total and fail the check.
  auto area = [](const std::vector<std::vector<Vec2>>& pieces) {
    float total = 0;
    for (const auto& p : pieces)
      for (size_t i = 0; i < p.size(); ++i) total += (p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y) / 2;
    return total;
  };
  const std::vector<Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  auto pieces = SplitConvex(ell, 8, 0.005f);
  // Six corners give 6 - 2 = 4 triangles, and the L covers 2 * 2 - 1 = 3.
  EXPECT_EQ(pieces.size(), 4u);
  EXPECT_NEAR(area(pieces), 3.0f, 1e-4f);
  // Clockwise input is turned round; a convex outline stays one piece.
  auto square = SplitConvex({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 8, 0.005f);
  ASSERT_EQ(square.size(), 1u);
  EXPECT_NEAR(area(square), 1.0f, 1e-6f);
  EXPECT_TRUE(SplitConvex({{0, 0}, {1, 0}, {2, 0}}, 8, 0.005f).empty());
  // A proper triangle, but its 0.001 sides are below the 0.005 passed in, so nothing is left.
  EXPECT_TRUE(SplitConvex({{0, 0}, {0.001f, 0}, {0, 0.001f}}, 8, 0.005f).empty());
}

TEST(Physics2D, TemplatesLoadColliderAndBodyFields) {
  Engine engine;
  test::LogCapture logs;
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  GameObject* root = engine.scene().CreateObject("Root");
  // Creates a component outside any object and fills it from the given node. The file name and
  // JSON path are only labels here, which open the logged messages.
  auto load = [&](const char* type, const nlohmann::json& node) {
    auto c = registry.Create(type);
    FieldReader reader(engine, node, "resources/Tools/Razor.json", "/components/0", *root);
    registry.LoadFields(type, *c, reader);
    return c;
  };
  // nlohmann turns a braced list of pairs that start with a string into an object, while {2, 3}
  // stays an array.
  auto box = load("BoxCollider2D", {{"size", {2, 3}}, {"offset", {1, 0}}, {"isTrigger", true}});
  EXPECT_EQ(static_cast<BoxCollider2D&>(*box).size, (Vec2{2, 3}));
  EXPECT_EQ(static_cast<BoxCollider2D&>(*box).offset, (Vec2{1, 0}));
  auto circle = load("CircleCollider2D", {{"radius", 0.75}});
  EXPECT_EQ(static_cast<CircleCollider2D&>(*circle).radius, 0.75f);
  auto poly = load("PolygonCollider2D", {{"points", {{0, 0}, {1, 0}}}});
  EXPECT_TRUE(static_cast<PolygonCollider2D&>(*poly).points.empty());
  auto body = load("Rigidbody2D", {{"bodyType", "Kinematic"}, {"gravityScale", 0}});
  EXPECT_EQ(static_cast<Rigidbody2D&>(*body).bodyType, RigidbodyType2D::Kinematic);
  // An unknown name leaves the default, Dynamic, in place instead of failing the load.
  auto bad = load("Rigidbody2D", {{"bodyType", "Flying"}});
  EXPECT_EQ(static_cast<Rigidbody2D&>(*bad).bodyType, RigidbodyType2D::Dynamic);
  EXPECT_EQ(logs.Count("resources/Tools/Razor.json: /components/0/points: a polygon needs at least 3 points, got 2"), 1);
  EXPECT_EQ(logs.Count("resources/Tools/Razor.json: /components/0/bodyType: no such name \"Flying\""), 1);
}

}  // namespace
}  // namespace rp
