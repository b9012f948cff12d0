// A recorded session plays back on the real executable: to the recorded summary and the
// same stored preferences, to byte-identical screenshots twice over, and, after a tool's
// threshold has changed, to a report of the frame where the game first went another way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so pictures can be compared byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Parsed values are compared rather than text, so key order and spacing in the file do not matter.
// A missing or malformed file makes the parse throw, which fails the test.
nlohmann::json Prefs(const fs::path& dataDir) { return nlohmann::json::parse(ReadText(dataDir / "prefs.json")); }

// Constructing this plays and records one level. `dir` is declared before `session` because the
// session's path is built from it.
struct Recorded {
  test::TempDir dir{"session_replay"};
  fs::path session = dir.path() / "level1.jsonl";
  nlohmann::json summary;
  Recorded() {
    test::GameProcess run = test::RunGame("--headless --autoplay --levels 1 --data-dir " +
                                              test::Quoted((dir.path() / "recorded").string()) + " --record " +
                                              test::Quoted(session.string()),
                                          dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    // Parsing without exceptions gives a discarded value for a malformed line, instead of throwing
    // out of the constructor.
    if (!run.stdoutLines.empty()) summary = nlohmann::json::parse(run.stdoutLines.front(), nullptr, false);
  }
  // Each replay takes its own data folder under `name`, so runs do not share stored state. `extra`
  // is appended straight after the quoted path, so it has to begin with a space.
  test::GameProcess Replay(const std::string& name, const std::string& extra = "") const {
    return test::RunGame("--headless --replay " + test::Quoted(session.string()) + " --data-dir " +
                             test::Quoted((dir.path() / name).string()) + extra,
                         dir.path());
  }
};

TEST(SessionReplay, AReplayReachesTheRecordedSummaryStoredStateAndPicturesEveryTime) {
  Recorded recorded;
  test::GameProcess one = recorded.Replay("one", " --screenshots " + test::Quoted((recorded.dir / "shots1").string()));
  test::GameProcess two = recorded.Replay("two", " --screenshots " + test::Quoted((recorded.dir / "shots2").string()));
  ASSERT_EQ(one.exitCode, 0) << one.stderrText;
  ASSERT_EQ(one.stdoutLines.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(one.stdoutLines.front()), recorded.summary);
  EXPECT_EQ(Prefs(recorded.dir / "one"), Prefs(recorded.dir / "recorded"));
  EXPECT_EQ(two.stdoutLines, one.stdoutLines);
  std::vector<std::string> shots;
  for (const auto& e : fs::directory_iterator(recorded.dir / "shots1")) shots.push_back(e.path().filename().string());
  ASSERT_FALSE(shots.empty());
  // A picture that the second replay did not write reads as empty here, and so differs from the
  // first one's.
  for (const std::string& name : shots)
    EXPECT_EQ(ReadText(recorded.dir / "shots1" / name), ReadText(recorded.dir / "shots2" / name)) << name;
}

TEST(SessionReplay, AChangedToolThresholdIsReportedAtTheFrameWhereTheGameFirstDiffers) {
  Recorded recorded;
  // A copy of the content whose acne stick turns over after two pimples instead of three.
  const fs::path content = recorded.dir / "content";
  fs::copy(RP_RESOURCES_DIR, content, fs::copy_options::recursive);
  const fs::path stick = content / "Templates" / "Tools" / "AcneStick.json";
  std::string text = ReadText(stick);
  // The pattern allows any spacing around the colon. If the stick's value were no longer 3,
  // nothing would be replaced and the replay would have no divergence to report.
  text = std::regex_replace(text, std::regex(R"("countAcne"\s*:\s*3)"), R"("countAcne": 2)");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // game starts.
  std::ofstream(stick, std::ios::binary) << text;

  test::GameProcess changed = recorded.Replay("changed", " --resources " + test::Quoted(content.string()));
  EXPECT_EQ(changed.exitCode, 1);
  EXPECT_NE(changed.stderrText.find("recorded on content"), std::string::npos) << "the content differs, and says so";
  std::smatch at;
  // This has to be fatal, since the frame number is read from the match below.
  ASSERT_TRUE(std::regex_search(changed.stderrText, at, std::regex(R"(differs from the recording at frame (\d+))")))
      << changed.stderrText;
  EXPECT_GT(std::stol(at[1]), 0);
  ASSERT_EQ(changed.stdoutLines.size(), 1u) << "the summary line, also at a divergence";
}

TEST(SessionReplay, ARunThatEndsWithOtherCoinsThanTheRecordingFails) {
  Recorded recorded;
  // The same session, but its last line says the run ended with one coin more.
  std::string text = ReadText(recorded.session);
  // The search runs from the back to find the closing record. Everything from there to the end of
  // the file must parse as one JSON value; a trailing newline is allowed.
  const size_t end = text.rfind("{\"end\":");
  ASSERT_NE(end, std::string::npos);
  nlohmann::json last = nlohmann::json::parse(text.substr(end));
  last["end"]["coins"] = last["end"]["coins"].get<int>() + 1;
  // All text before the closing record is written back unchanged, so only the coin total can
  // disagree.
  std::ofstream(recorded.session, std::ios::binary) << text.substr(0, end) << last.dump() << "\n";

  test::GameProcess replay = recorded.Replay("other_end");
  EXPECT_EQ(replay.exitCode, 1);
  // A divergence during play also exits with 1, so the message is what tells the two cases apart.
  EXPECT_NE(replay.stderrText.find("the run ends differently from the recording"), std::string::npos)
      << replay.stderrText;
}

}  // namespace
}  // namespace rp
