/*
 * Checks how a resource path becomes a loaded object: finding the file under a root folder,
 * parsing it through the type's own LoadResource, caching, error logging, listing and late
 * delivery. Each test starts from a fresh scratch folder and a log capture set up by the fixture.
 * The tests build a Resources directly on that folder, except the async one, which needs an Engine
 * because deliveries happen in its Tick.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/resources.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// A JSON data asset holding one number: {"value": 3}.
struct Counter {
  int value = 0;
  // Load<Counter> gets its object from here. Null means failure, with the reason in error; when
  // LoadJson fails, the reason it left there is passed on unchanged.
  static std::shared_ptr<Counter> LoadResource(Resources& res, const std::string& path, std::string& error) {
    auto j = res.LoadJson(path, error);
    if (!j) return nullptr;
    auto it = j->find("value");
    // The end check comes first, so a missing key is not dereferenced. A fraction such as 3.5 is
    // refused as well as text.
    if (it == j->end() || !it->is_number_integer()) {
      error = res.DisplayName(path) + ": /value: expected a whole number";
      return nullptr;
    }
    auto c = std::make_shared<Counter>();
    c->value = it->get<int>();
    return c;
  }
};

// A scratch folder "<tmp>/rp-res-<pid>-<n>/resources" with a file outside it.
struct ResourcesTest : ::testing::Test {
  ResourcesTest() {
    // Counts up per fixture, so tests in one process do not share a folder; the process id
    // separates processes.
    static int n = 0;
    base = fs::temp_directory_path() / ("rp-res-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    root = base / "resources";
    fs::create_directories(root);
    Write("SO_DATA/1/Money.json", R"({"value": 3})");
    Write("SO_DATA/1/Bad.json", "{\n  \"value\": 3,\n  oops\n}");
    Write("SO_DATA/1/Shape.json", R"({"value": "three"})");
    Write("Sprites/face.svg", "<svg/>");
    // The file really exists just above the root, so a load that returns null there was refused
    // and did not merely miss.
    std::ofstream(base / "secret.json") << R"({"value": 99})";
  }
  ~ResourcesTest() override { fs::remove_all(base); }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  fs::path base, root;
  test::LogCapture log;
};

TEST_F(ResourcesTest, FailedLoadsNameTheFileAndAreLoggedOnce) {
  Resources res(root.string());
  struct Case {
    const char* path;
    const char* error;
  };
  const Case cases[] = {
      {"SO_DATA/1/Missing", "resources/SO_DATA/1/Missing: no such file"},
      {"SO_DATA/1/Bad", "resources/SO_DATA/1/Bad.json: line 3, column 3: syntax error while parsing object key - invalid literal; last read: '3,<U+000A>  o'; expected string literal"},
      {"SO_DATA/1/Shape", "resources/SO_DATA/1/Shape.json: /value: expected a whole number"},
  };
  // Each path is loaded twice and both calls return null, but the failure is logged and kept in
  // errors() once: six loads, three entries.
  for (const auto& c : cases) {
    EXPECT_EQ(res.Load<Counter>(c.path), nullptr) << c.path;
    EXPECT_EQ(res.Load<Counter>(c.path), nullptr) << c.path;
    EXPECT_EQ(log.Count(std::string("error: ") + c.error), 1) << c.path << "\n" << (log.lines().empty() ? "" : log.lines().back());
  }
  EXPECT_EQ(res.errors().size(), 3u);
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
  Resources res(root.string());
  const std::string outside = (base / "secret.json").string();
  // The third path climbs from inside: SO_DATA/.. is the root, and the next .. leaves it. The last
  // is an absolute path.
  for (const std::string& path : {std::string("../secret"), std::string("../secret.json"), std::string("SO_DATA/../../secret"), outside}) {
    EXPECT_EQ(res.Resolve(path), std::nullopt) << path;
    EXPECT_EQ(res.Load<Counter>(path), nullptr) << path;
    EXPECT_EQ(log.Count("error: resources/" + path + ": refused, the path leaves the resources folder"), 1) << path;
  }
  // Climbing inside the root is fine.
  ASSERT_NE(res.Load<Counter>("SO_DATA/2/../1/Money"), nullptr);
}

TEST_F(ResourcesTest, CacheKeepsOneInstanceAndLetterCaseFollowsTheDisk) {
  Resources res(root.string());
  auto a = res.Load<Counter>("SO_DATA/1/Money");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->value, 3);
  EXPECT_EQ(res.Load<Counter>("SO_DATA/1/Money"), a);
  res.ClearCache();
  auto b = res.Load<Counter>("SO_DATA/1/Money");
  // The first object is still held by a, so the new one cannot sit at the same address and the
  // comparison is sound.
  EXPECT_NE(b, a);
  EXPECT_EQ(b->value, 3);

  // The wrong letter case still finds the file, and DisplayName answers with the spelling on disk
  // plus the extension.
  auto relaxed = res.Load<Counter>("SO_Data/1/money");
  ASSERT_NE(relaxed, nullptr);
  EXPECT_EQ(res.DisplayName("SO_Data/1/money"), "resources/SO_DATA/1/Money.json");
  EXPECT_EQ(res.Resolve("Sprites/face"), (root / "Sprites/face.svg").string());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, ListFilesWalksFoldersInOrder) {
  Resources res(root.string());
  // Paths are relative to the root and sorted: Money was written before Bad but is listed after
  // it.
  EXPECT_EQ(res.ListFiles("", ".json"),
            (std::vector<std::string>{"SO_DATA/1/Bad.json", "SO_DATA/1/Money.json", "SO_DATA/1/Shape.json"}));
  EXPECT_EQ(res.ListFiles("Sprites", ".svg"), (std::vector<std::string>{"Sprites/face.svg"}));
  EXPECT_TRUE(res.ListFiles("../", ".json").empty());
}

TEST_F(ResourcesTest, AsyncLoadArrivesOnALaterFrame) {
  EngineConfig config;
  config.resourcesDir = root.string();
  Engine engine(config);
  std::vector<int> arrived;
  engine.resources().LoadAsync<Counter>("SO_DATA/1/Money", [&](std::shared_ptr<Counter> c) {
    // A failed load still calls back, with null, recorded here as -1.
    arrived.push_back(c ? c->value : -1);
    // Asked for from inside a delivery: waits for the frame after.
    engine.resources().LoadAsync<Counter>("SO_DATA/1/Missing", [&](std::shared_ptr<Counter> m) { arrived.push_back(m ? m->value : -1); });
  });
  EXPECT_TRUE(arrived.empty());
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(arrived, (std::vector<int>{3}));
  engine.Tick(1 / 60.0f);
  EXPECT_EQ(arrived, (std::vector<int>{3, -1}));
  // Nothing may be left waiting: arrived is destroyed before the engine, and the callbacks write
  // to it.
  EXPECT_EQ(engine.resources().pendingAsync(), 0u);
}

}  // namespace
}  // namespace rp
