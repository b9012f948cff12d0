/*
 * Drives small scenes through a real Engine and checks when lifecycle calls arrive, how searches
 * by type follow changes, and how parent and child placement combine. Recorder components append
 * to a log vector owned by the test, which is compared after each step. Engine::Tick delivers
 * Start and Update and carries out pending destruction, so where it is called decides what each
 * check may expect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"

namespace rp {
namespace {

// Each override writes through log with no null check, so log must be set before the first
// lifecycle call reaches the component.
struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::string id;
  void Awake() override { log->push_back(id + ":Awake"); }
  void OnEnable() override { log->push_back(id + ":OnEnable"); }
  void Start() override { log->push_back(id + ":Start"); }
  void Update() override { log->push_back(id + ":Update"); }
  void OnDisable() override { log->push_back(id + ":OnDisable"); }
  void OnDestroy() override { log->push_back(id + ":OnDestroy"); }
};

TEST(Scene, LifecycleOrderAndDeferredDestroy) {
  // The log outlives the engine: tearing the scene down still reports OnDisable/OnDestroy.
  std::vector<std::string> log;
  Engine engine;
  // The batch holds Awake back until EndBatch, which leaves time to set log and id after
  // AddComponent. An Awake inside AddComponent would write through a null log.
  engine.scene().BeginBatch();
  GameObject* go = engine.scene().CreateObject("A");
  auto* r = go->AddComponent<Recorder>();
  r->log = &log;
  r->id = "A";
  GameObject* b = engine.scene().CreateObject("B", &go->transform());
  auto* rb = b->AddComponent<Recorder>();
  rb->log = &log;
  rb->id = "B";
  engine.scene().EndBatch();
  EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
  log.clear();
  engine.Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "B:Start", "A:Update", "B:Update"}));
  log.clear();
  Ref<GameObject> refB(b);
  // Destroying A takes its child B along. Both still get Update in the next Tick, then both are
  // disabled before either is destroyed, parent first.
  engine.scene().Destroy(go);
  EXPECT_TRUE(refB);  // still there until the end of the frame
  engine.Tick(0.016f);
  EXPECT_FALSE(refB);
  EXPECT_EQ(log, (std::vector<std::string>{"A:Update", "B:Update", "A:OnDisable", "B:OnDisable", "A:OnDestroy", "B:OnDestroy"}));
}

struct Marker : Component {};
struct SpecialMarker : Marker {};

TEST(Scene, SearchesByTypeFollowComponentsThatComeAndGo) {
  Engine engine;
  Scene& scene = engine.scene();
  EXPECT_EQ(scene.FindObjectOfType<Marker>(), nullptr);
  GameObject* a = scene.CreateObject("A");
  auto* plain = a->AddComponent<Marker>();
  EXPECT_EQ(scene.FindObjectOfType<Marker>(), plain) << "found after an earlier search found nothing";
  auto* special = scene.CreateObject("B")->AddComponent<SpecialMarker>();
  EXPECT_EQ(scene.FindObjectsOfType<Marker>(), (std::vector<Marker*>{plain, special})) << "a derived type counts";
  EXPECT_EQ(scene.FindObjectOfType<SpecialMarker>(), special);
  a->SetActive(false);
  EXPECT_EQ(scene.FindObjectOfType<Marker>(), special) << "inactive ones are passed over";
  EXPECT_EQ(scene.FindObjectOfType<Marker>(true), plain);
  // This destroys the component rather than object B, and it takes hold during the Tick below.
  scene.Destroy(special);
  engine.Tick(0.016f);
  EXPECT_EQ(scene.FindObjectOfType<SpecialMarker>(), nullptr) << "gone once destroyed";
  EXPECT_EQ(scene.FindObjectOfType<Marker>(true), plain);
}

TEST(Scene, InactiveObjectsWakeOnActivation) {
  // The log outlives the engine: tearing the scene down still reports OnDisable/OnDestroy.
  std::vector<std::string> log;
  Engine engine;
  GameObject* parent = engine.scene().CreateObject("P");
  // Under an inactive parent a new component is not woken, so log can be set after AddComponent
  // without a batch.
  parent->SetActive(false);
  GameObject* child = engine.scene().CreateObject("C", &parent->transform());
  auto* r = child->AddComponent<Recorder>();
  r->log = &log;
  r->id = "C";
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(parent->GetComponentInChildren<Recorder>(true), r);
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(log.back(), "C:OnDisable");
}

TEST(Transform, WorldAndLocalPlacement) {
  Engine engine;
  GameObject* p = engine.scene().CreateObject("P");
  p->transform().SetLocalPosition({1, 2, 0});
  p->transform().SetLocalScale({2, 2, 1});
  GameObject* c = engine.scene().CreateObject("C", &p->transform());
  c->transform().SetLocalPosition({1, 0, 0});
  // Parent x 1 plus child x 1 times parent scale 2 gives 3.
  EXPECT_FLOAT_EQ(c->transform().position().x, 3);
  // Setting a world position solves for the local one: (0 - 1) / 2 = -0.5.
  c->transform().SetPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(c->transform().localPosition().x, -0.5f);
  // A half turn about y mirrors x.
  p->transform().SetLocalEulerAngles({0, 180, 0});
  c->transform().SetLocalPosition({1, 0, 0});
  // The mirrored offset is still scaled by 2: 1 - 2 * 1 = -1.
  EXPECT_NEAR(c->transform().position().x, -1, 1e-5);
  // Passing true keeps the world placement, so x stays at -1 instead of becoming the local 1.
  // Without a parent the child counts as a second root beside P.
  c->transform().SetParent(nullptr, true);
  EXPECT_NEAR(c->transform().position().x, -1, 1e-5);
  EXPECT_EQ(engine.scene().roots().size(), 2u);
}

}  // namespace
}  // namespace rp
