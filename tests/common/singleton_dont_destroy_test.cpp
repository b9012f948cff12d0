/*
 * Covers the life of a singleton manager: found or created on the first Instance call, kept across
 * scene changes, and refused once an instance has been destroyed. That record belongs to an
 * engine, so each test starts with a new Engine and the types can be reused between tests.
 * LogCapture is set up just before the calls whose messages matter, and the texts are compared in
 * full.
 */
#include "common/singleton_dont_destroy.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace rp {
namespace {

const std::string kMoreThanOne =
    "error: [Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might fix it.";

std::string DestroyedWarning(const std::string& name) {
  return "warning: [Singleton] Instance '" + name + "' already destroyed on application quit. Won't create again - returning null.";
}

struct NamedManager : SingletonDontDestroy<NamedManager> {
  // Replaces the C++ type name in the created object's name, giving "[singleton]GameManager".
  static constexpr const char* kTypeName = "GameManager";
};

namespace deep::inside {
// Nested in namespaces to show that the object name uses the bare type name, without qualifiers.
struct PlainManager : SingletonDontDestroy<PlainManager> {};
}  // namespace deep::inside
using deep::inside::PlainManager;

struct CleanupManager : SingletonDontDestroy<CleanupManager> {
  // Points to a counter outside the component so the count can be read after the manager is gone.
  // It must be set before destruction, as the hook dereferences it unchecked.
  int* cleanups = nullptr;
  void OnDestroyManager() override { ++*cleanups; }
};

// Asks for itself while waking up, as managers that wire themselves in Awake do.
struct SelfAskingManager : SingletonDontDestroy<SelfAskingManager> {
  SelfAskingManager* seenInAwake = nullptr;
  // Runs while the outer Instance call is still creating the object, so the lookup must find the
  // half-made manager instead of creating a second one.
  void Awake() override { seenInAwake = Instance(); }
};

TEST(SingletonDontDestroy, CreatesOneNamedObjectThatSurvivesSceneChanges) {
  Engine engine;
  test::LogCapture log;
  NamedManager* first = NamedManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "[singleton]GameManager");
  EXPECT_TRUE(first->gameObject().dontDestroyOnLoad);
  EXPECT_EQ(NamedManager::Instance(), first);
  EXPECT_EQ(engine.scene().FindObjectsOfType<NamedManager>(true).size(), 1u);

  PlainManager* plain = PlainManager::Instance();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->gameObject().name(), "[singleton]PlainManager");

  engine.scene().UnloadScene();
  engine.Tick(0.016f);
  EXPECT_EQ(NamedManager::Instance(), first);
  EXPECT_TRUE(log.lines().empty());
}

TEST(SingletonDontDestroy, UsesThePlacedInstanceUnchanged) {
  Engine engine;
  GameObject* go = engine.scene().CreateObject("Managers");
  // An inactive object must be found too; a lookup that skipped it would create a second manager.
  go->SetActive(false);
  auto* placed = go->AddComponent<NamedManager>();
  EXPECT_EQ(NamedManager::Instance(), placed);
  EXPECT_FALSE(go->dontDestroyOnLoad);
  EXPECT_EQ(engine.scene().objects().size(), 1u);
}

TEST(SingletonDontDestroy, TwoInTheSceneLogsTheErrorOnceAndKeepsTheFirst) {
  Engine engine;
  auto* a = engine.scene().CreateObject("A")->AddComponent<NamedManager>();
  engine.scene().CreateObject("B")->AddComponent<NamedManager>();
  test::LogCapture log;
  EXPECT_EQ(NamedManager::Instance(), a);
  EXPECT_EQ(NamedManager::Instance(), a);
  // Two requests, one line: the error belongs to the first lookup, and the second returns the
  // remembered instance.
  EXPECT_EQ(log.lines(), std::vector<std::string>{kMoreThanOne});
}

TEST(SingletonDontDestroy, AfterDestructionEveryRequestWarnsAndYieldsNull) {
  Engine engine;
  int cleanups = 0;
  CleanupManager* m = CleanupManager::Instance();
  m->cleanups = &cleanups;
  engine.scene().Destroy(&m->gameObject());
  engine.Tick(0.016f);
  EXPECT_EQ(cleanups, 1);  // the manager's own hook still runs

  test::LogCapture log;
  EXPECT_EQ(CleanupManager::Instance(), nullptr);
  EXPECT_EQ(CleanupManager::Instance(), nullptr);
  // Unlike the duplicate error, this warning is repeated for each request.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{DestroyedWarning("CleanupManager"), DestroyedWarning("CleanupManager")}));
  EXPECT_EQ(engine.scene().FindObjectsOfType<CleanupManager>(true).size(), 0u);
}

TEST(SingletonDontDestroy, DestroyingADuplicateAlsoEndsTheType) {
  Engine engine;
  engine.scene().CreateObject("A")->AddComponent<PlainManager>();
  GameObject* b = engine.scene().CreateObject("B");
  b->AddComponent<PlainManager>();
  engine.scene().Destroy(b);
  engine.Tick(0.016f);
  test::LogCapture log;
  // A is still alive, yet the destruction of B alone is enough to make Instance return null.
  EXPECT_EQ(PlainManager::Instance(), nullptr);
  EXPECT_EQ(log.lines(), std::vector<std::string>{DestroyedWarning("PlainManager")});
}

TEST(SingletonDontDestroy, EachEngineHasItsOwnRecord) {
  {
    // The inner scope ends this engine, and its manager with it, before the second engine exists.
    // Were the record shared, the request below would warn and return null.
    Engine first;
    NamedManager::Instance();
  }  // tearing the engine down destroys the manager
  Engine second;
  test::LogCapture log;
  NamedManager* fresh = NamedManager::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(&fresh->engine(), &second);
  EXPECT_TRUE(log.lines().empty());
}

TEST(SingletonDontDestroy, AwakeAskingForItselfGetsTheNewObject) {
  Engine engine;
  SelfAskingManager* m = SelfAskingManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->seenInAwake, m);
  EXPECT_EQ(engine.scene().FindObjectsOfType<SelfAskingManager>(true).size(), 1u);
}

}  // namespace
}  // namespace rp
