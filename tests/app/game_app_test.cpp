// The game executable's exits: the settings file, and the summary line the built-in
// player prints on every exit, an early error included.
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "engine/data_folder_lock.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;
using test::Quoted;

// The one summary line of an autoplay run.
nlohmann::json Summary(const test::GameProcess& run) {
  // Gives a null value unless there is exactly one line, and parsing with exceptions off gives a
  // discarded value for malformed text. Neither is an object, so the callers' is_object() checks
  // catch both.
  if (run.stdoutLines.size() != 1) return nullptr;
  return nlohmann::json::parse(run.stdoutLines.front(), nullptr, false);
}

TEST(GameApp, ABadSettingsFileStopsTheGameWithStatusTwo) {
  test::TempDir dir("app_config");
  const fs::path config = dir / "config.json";
  struct Case {
    const char* text;  // null: no file
    std::string error;
  };
  // The second text is cut off after 20 characters, so the syntax error is reported one past its
  // end, at column 21. The third is valid JSON with the wrong type for a known key.
  const Case cases[] = {
      {nullptr, config.string() + ": no such file"},
      {"{\"eventServiceUrl\": ", config.string() + ": line 1, column 21: syntax error"},
      {R"({"configGatewayUrl": false})", config.string() + ": /configGatewayUrl: expected text, found boolean"},
  };
  for (const Case& c : cases) {
    // Clears the file left by the case before, so a case with null text really runs without one;
    // removing a file that is not there is no error.
    fs::remove(config);
    if (c.text) test::WriteText(config, c.text);
    // The data folder is named but not created here, which lets the last check of the loop tell
    // whether the run made it.
    const std::string args = "--headless --autoplay --frames 5 --data-dir " + Quoted((dir / "data").string()) +
                             " --config " + Quoted(config.string());
    test::GameProcess run = test::RunGame(args, dir.path());
    EXPECT_EQ(run.exitCode, GameApp::kExitBadInput) << run.stderrText;
    // The message is expected with the flag in front, so the player can see which argument led to
    // the file.
    EXPECT_NE(run.stderrText.find("--config " + c.error), std::string::npos) << run.stderrText;
    const nlohmann::json summary = Summary(run);
    ASSERT_TRUE(summary.is_object()) << "stdout must hold the summary line alone";
    EXPECT_EQ(summary.value("levelsCompleted", -1), 0);
    EXPECT_EQ(summary.value("errors", 0), 1);
    EXPECT_FALSE(fs::exists(dir / "data")) << "a run that never began writes nothing";
  }
}

TEST(GameApp, AGoodSettingsFileRunsAndUnknownKeysAreOnlyWarned) {
  test::TempDir dir("app_config");
  const fs::path config = dir / "config.json";
  test::WriteText(config, R"({"eventServiceUrl": "", "configGatewayUrl": "", "colour": "teal"})");
  const std::string args =
      "--headless --frames 3 --data-dir " + Quoted((dir / "data").string()) + " --config " + Quoted(config.string());
  test::GameProcess run = test::RunGame(args, dir.path());
  EXPECT_EQ(run.exitCode, GameApp::kExitOk) << run.stderrText;
  EXPECT_NE(run.stderrText.find(config.string() + ": /colour: unknown setting, ignored"), std::string::npos)
      << run.stderrText;
}

// The summary is owed even when parsing fails, so --autoplay has to take effect although the flag
// after it is bad. Without --autoplay the same mistake leaves stdout empty.
TEST(GameApp, ABadCommandLineStillGivesTheSummaryLineToAutoplay) {
  test::TempDir dir("app_flags");
  test::GameProcess run = test::RunGame("--autoplay --frames ten", dir.path());
  EXPECT_EQ(run.exitCode, GameApp::kExitBadInput);
  const nlohmann::json summary = Summary(run);
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary.value("errors", 0), 1);

  test::GameProcess quiet = test::RunGame("--frames ten", dir.path());
  EXPECT_EQ(quiet.exitCode, GameApp::kExitBadInput);
  EXPECT_TRUE(quiet.stdoutLines.empty());
}

// Every file under `dir` with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = test::ReadText(entry.path());
  return files;
}

TEST(GameApp, ASecondGameOnTheSameDataFolderStopsWithStatusThreeAndTouchesNothing) {
  test::TempDir dir("app_lock");
  const fs::path data = dir / "data";
  // What a start would otherwise change: a damaged store to move aside, a stale temp file.
  test::WriteText(data / "prefs.json", "{\"MONEY\": ");
  test::WriteText(data / "prefs.json.tmp-4242-0", "{}");
  std::string error;
  bool elsewhere = false;
  // This test process plays the first game: it holds the lock for as long as running lives, while
  // the second game is a separate process.
  auto running = DataFolderLock::Take(data.string(), error, elsewhere);
  ASSERT_NE(running, nullptr) << error;
  // Taken after the lock, so anything that taking it writes to the folder is in both snapshots and
  // does not count as a change.
  const auto before = Snapshot(data);

  const std::string args = "--headless --autoplay --frames 5 --data-dir " + Quoted(data.string());
  test::GameProcess second = test::RunGame(args, dir.path());
  EXPECT_EQ(second.exitCode, GameApp::kExitFolderInUse) << second.stderrText;
  EXPECT_NE(second.stderrText.find("another game is already running on the data folder " + data.string()),
            std::string::npos)
      << second.stderrText;
  const nlohmann::json summary = Summary(second);
  ASSERT_TRUE(summary.is_object());
  EXPECT_EQ(summary.value("errors", 0), 1);
  // Shows that the lock is checked before any start-up cleaning: the damaged store and the stale
  // temp file are both still there.
  EXPECT_EQ(Snapshot(data), before);

  // Once the first game is gone the next start clears the leftovers.
  running.reset();
  // Works only after the lock is released above; with it still held, this start would end like the
  // second one.
  test::GameProcess next = test::RunGame("--headless --frames 2 --data-dir " + Quoted(data.string()), dir.path());
  EXPECT_EQ(next.exitCode, GameApp::kExitOk) << next.stderrText;
  EXPECT_NE(next.stderrText.find("removed " + (data / "prefs.json.tmp-4242-0").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(data / "prefs.json.tmp-4242-0"));
  // The damaged store is moved aside with its bytes intact, not deleted, unlike the temp file.
  EXPECT_EQ(test::ReadText(data / "prefs.json.bad-1"), "{\"MONEY\": ");
}

}  // namespace
}  // namespace rp
