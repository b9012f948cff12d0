/*
 * Runs the content validator over a fixture folder with broken files in it and checks its report:
 * the counts, the errors with their order and wording, and the summary line in the log. The test
 * registers a component reader and a data asset type first, then calls Run. A second test checks
 * the path patterns that tie asset types to files, on their own.
 */
#include <gtest/gtest.h>

#include "engine/component_registry.h"
#include "engine/content_validator.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

struct Note {
  std::string text;
  // The contract of a data asset loader: return the object, or null with the reason in error. When
  // LoadJson fails it has already filled error, so that is passed on unchanged.
  static std::shared_ptr<Note> LoadResource(Resources& res, const std::string& path, std::string& error) {
    auto j = res.LoadJson(path, error);
    if (!j) return nullptr;
    auto text = j->find("text");
    // find gives end() when the root is not an object, so such a file is refused here as well.
    if (text == j->end() || !text->is_string()) {
      error = res.DisplayName(path) + ": /text: expected a text";
      return nullptr;
    }
    return std::make_shared<Note>(Note{text->get<std::string>()});
  }
};

struct Probe : Component {
  float speed = 0;
  Ref<GameObject> target;
  bool awoken = false;
  void Awake() override { awoken = true; }
};

TEST(ContentValidator, ReportsEveryBrokenFileAndWakesNothing) {
  EngineConfig config;
  config.resourcesDir = std::string(RP_TESTS_DIR) + "/fixtures/engine/resources";
  Engine engine(config);
  // The reader ties the JSON fields of a "Probe" to the members they fill.
  engine.Service<ComponentRegistry>().Add<Probe>("Probe", [](Probe& p, FieldReader& r) {
    r.Read("speed", p.speed);
    r.Object("target", p.target);
  });
  test::LogCapture log;
  ContentValidator validator(engine);
  validator.AddDataAsset<Note>("notes/*");
  auto report = validator.Run();

  EXPECT_FALSE(report.ok());
  // Two templates, two data assets and none unchecked make four, so a file can be in this total
  // without being counted under a kind.
  EXPECT_EQ(report.files, 5);
  EXPECT_EQ(report.templates, 2);
  EXPECT_EQ(report.dataAssets, 2);
  EXPECT_EQ(report.unchecked, 0);
  ASSERT_EQ(report.errors.size(), 3u);
  EXPECT_EQ(report.errors[0], "resources/notes/wrong.json: /text: expected a text");
  // The check stops before the column number, which is left open.
  EXPECT_EQ(report.errors[1].rfind("resources/templates/broken.json: line 3, column ", 0), 0u) << report.errors[1];
  EXPECT_EQ(report.errors[2], R"(resources/templates/loop.json: /children/0/template: template "templates/loop" contains itself)");
  // Checking templates must leave no objects behind in the scene.
  EXPECT_TRUE(engine.scene().objects().empty());
  EXPECT_EQ(log.Count("info: validate: 5 files (2 templates, 2 data assets, 0 unchecked): 3 errors, 0 warnings"), 1);
}

TEST(ContentValidator, PatternsMatchWithinOneNameIgnoringCase) {
  struct Case {
    const char* pattern;
    const char* path;
    bool match;
  };
  // A "*" stands for text within one part of the path and does not cross a "/": "3" fits,
  // "3/Color" does not. It may also end a part, as in "Story*", which fits "Story12".
  const Case cases[] = {
      {"SO_DATA/*/DataOptionChar", "SO_DATA/3/DataOptionChar", true},
      {"SO_DATA/*/DataOptionChar", "SO_Data/12/dataoptionchar", true},
      {"SO_DATA/*/DataOptionChar", "SO_DATA/3/Color/DataOptionChar", false},
      {"SO_DATA/*/Color/EyeShadow/*", "SO_DATA/1/Color/EyeShadow/4", true},
      {"SO_DATA/*/Color/*", "SO_DATA/1/Color/EyeShadow/4", false},
      {"Story/Story*", "Story/Story12", true},
      {"Story/Story*", "Story/Other", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ContentValidator::Matches(c.pattern, c.path), c.match) << c.pattern << " ~ " << c.path;
}

}  // namespace
}  // namespace rp
