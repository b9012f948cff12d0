// The content check (--validate) on copies of the game's content, each broken in one way a
// content author could break it: every problem is found and named by file and JSON path.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/register_game.h"
#include "engine/content_validator.h"
#include "engine/engine.h"
#include "support/game_process.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the shipped content in a folder named "content", so errors read "content/...".
struct ContentCopy {
  // The member dir is built before this body runs, so root() already points into the temporary
  // folder. Working on a copy lets a test damage files without touching the shipped ones.
  ContentCopy() : dir("content_check") { fs::copy(RP_RESOURCES_DIR, root(), fs::copy_options::recursive); }
  fs::path root() const { return dir / "content"; }
  json Read(const std::string& file) const { return json::parse(test::ReadText(root() / file)); }
  void Write(const std::string& file, const json& value) const { test::WriteText(root() / file, value.dump(2)); }
  test::TempDir dir;
};

// The errors --validate reports on `root`.
std::vector<std::string> Validate(const fs::path& root) {
  // Created before the engine and so destroyed after it, which keeps the capture in place for the
  // engine's whole life.
  test::LogCapture quiet;
  EngineConfig config;
  config.resourcesDir = root.string();
  Engine engine(config);
  RegisterGame(engine);
  ContentValidator validator(engine);
  RegisterGameContent(validator);
  return validator.Run().errors;
}

// The baseline for the broken cases: an untouched copy reports nothing, so an error found there
// comes from the one change that case made.
TEST(ContentCheck, TheShippedContentHasNoProblem) {
  ContentCopy copy;
  EXPECT_EQ(Validate(copy.root()), std::vector<std::string>{});
}

// Each case damages a fresh copy through breakIt, validates it and looks for one expected message
// among the reported errors. Further errors caused by the same damage are allowed.
TEST(ContentCheck, EveryWayToMakeALevelUnplayableIsFoundAndNamed) {
  struct Case {
    const char* name;
    std::function<void(const ContentCopy&)> breakIt;
    // Searched for as a substring, so the temporary folder's path in front of "content/" need not
    // be known here.
    std::string error;  // the start of one reported error
  };
  const Case cases[] = {
      {"a script without steps",
       [](const ContentCopy& c) { c.Write("SO_DATA/1/StepsMakeUp.json", json{{"ListStepsMakeUp", json::array()}}); },
       "content/SO_DATA/1/StepsMakeUp.json: /ListStepsMakeUp: a level needs at least one step"},
      {"an empty step",
       [](const ContentCopy& c) {
         // The first step is valid and the second is empty, so the expected path holds index 1:
         // positions in these paths count from zero.
         c.Write("SO_DATA/1/StepsMakeUp.json", json::parse(R"({"ListStepsMakeUp": [{"ListActions": ["StickAcne"]}, {"ListActions": []}]})"));
       },
       "content/SO_DATA/1/StepsMakeUp.json: /ListStepsMakeUp/1/ListActions: a step needs at least one action"},
      {"a kind no family plays",
       [](const ContentCopy& c) {
         // A playable action stands first, so the error has to point at the second one: step 0,
         // action 1.
         c.Write("SO_DATA/1/StepsMakeUp.json", json::parse(R"({"ListStepsMakeUp": [{"ListActions": ["StickAcne", "Tattoo"]}]})"));
       },
       "content/SO_DATA/1/StepsMakeUp.json: /ListStepsMakeUp/0/ListActions/1: no tool family plays \"Tattoo\", so level 1 "
       "cannot go past it"},
      {"a stick waiting for more pimples than the face has",
       [](const ContentCopy& c) {
         json stick = c.Read("Templates/Tools/AcneStick.json");
         // The character has 3 pimples, so a stick that waits for 5 could never finish.
         stick["components"][0]["countAcne"] = 5;
         c.Write("Templates/Tools/AcneStick.json", stick);
       },
       "content/Templates/Tools/AcneStick.json: /components/0/countAcne: the stick waits for 5 pimple(s), the character "
       "has 3 (level 1, character content/Characters/Girl01.json)"},
      {"a nose strip for a face without blackheads",
       [](const ContentCopy& c) {
         json girl = c.Read("Characters/Girl01.json");
         // Held in a std::function captured by reference because the lambda calls itself;
         // blackheads may sit at any depth of the character's tree.
         std::function<void(json&)> drop = [&](json& node) {
           if (!node.contains("children")) return;
           // The children to keep are gathered in a new array, since removing entries from the
           // list while the loop walks it would upset the iteration. A child without a "template"
           // key reads as "" and is kept.
           json kept = json::array();
           for (json& child : node["children"])
             if (child.value("template", "") != "Templates/Features/BlackNose") {
               // Must come before the push_back, which copies the child: pruned afterwards, the
               // copy in kept would still hold the blackheads beneath it.
               drop(child);
               kept.push_back(child);
             }
           node["children"] = kept;
         };
         drop(girl);
         c.Write("Characters/Girl01.json", girl);
       },
       "content/Templates/Tools/BrushAcnePeek.json: /components/0: the brush lays a nose strip, and the character has no "
       "blackheads (BlackNose) (level 1, character content/Characters/Girl01.json)"},
      {"a lens case with a cap for one eye of two",
       [](const ContentCopy& c) {
         json box = c.Read("Templates/Tools/LenBox.json");
         // Leaves a single cap name for a character with 2 eyes, so the count in the message is 1
         // against 2.
         box["components"][1]["ListCap"] = json::array({"Cap0"});
         c.Write("Templates/Tools/LenBox.json", box);
       },
       "content/Templates/Tools/LenBox.json: /components/1/ListCap: the case has 1 lens cap(s) for the character's 2 eyes "
       "(level 1, character content/Characters/Girl01.json)"},
      {"a font that cannot be read",
       [](const ContentCopy& c) { test::WriteText(c.root() / "Fonts" / "DejaVuSans-Bold.ttf", "not a font"); },
       (fs::path("content") / "Fonts" / "DejaVuSans-Bold.ttf").string() + ": cannot open font"},
      {"no main scene", [](const ContentCopy& c) { fs::remove(c.root() / "Scenes" / "Main.json"); },
       "content/Scenes/Main.json: no such file; the game opens this scene at start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, so that damage done by one does not carry over into the next.
    ContentCopy copy;
    c.breakIt(copy);
    const std::vector<std::string> errors = Validate(copy.root());
    const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.find(c.error) != std::string::npos;
    });
    // On failure the whole list of reported errors is printed, which shows whether the wording
    // changed or the problem went unnoticed.
    EXPECT_TRUE(found) << "expected: " << c.error << "\nreported:\n" << ::testing::PrintToString(errors);
  }
}

// Runs the real executable instead of the validator in this process, to cover the exit codes and
// the --resources flag. Missing content gives three views: a validation, a played run, and a
// folder that does not exist.
TEST(ContentCheck, TheExecutableValidatesAndPlaysAnotherCopyOfTheContent) {
  ContentCopy copy;
  fs::remove(copy.root() / "Scenes" / "Main.json");
  // Placed beside the content folder, not inside it, so what the runs leave here does not become
  // part of the content.
  const fs::path out = copy.dir / "out";
  fs::create_directories(out);

  test::GameProcess check = test::RunGame("--validate --resources " + test::Quoted(copy.root().string()), out);
  EXPECT_EQ(check.exitCode, GameApp::kExitFailed);
  EXPECT_NE(check.stderrText.find("content/Scenes/Main.json: no such file"), std::string::npos) << check.stderrText;

  // A run on that copy ends on the error and still prints its summary line.
  test::GameProcess run = test::RunGame("--headless --autoplay --resources " + test::Quoted(copy.root().string()) +
                                            " --data-dir " + test::Quoted((copy.dir / "data").string()),
                                        out);
  EXPECT_EQ(run.exitCode, GameApp::kExitFailed);
  // Asserted before front() is called below, which is undefined on an empty list.
  ASSERT_EQ(run.stdoutLines.size(), 1u) << run.stderrText;
  const json summary = json::parse(run.stdoutLines.front(), nullptr, false);
  // The default of -1 makes a summary without this key fail, where a default of 0 would pass
  // unnoticed.
  EXPECT_EQ(summary.value("levelsCompleted", -1), 0);
  EXPECT_GT(summary.value("errors", 0), 0);

  test::GameProcess missing = test::RunGame("--validate --resources " + test::Quoted((copy.dir / "nowhere").string()), out);
  // A resources folder that does not exist counts as bad input, a different status from content
  // that was found but is broken.
  EXPECT_EQ(missing.exitCode, GameApp::kExitBadInput);
}

}  // namespace
}  // namespace rp
