// The built-in player's seed: the same seed plays the same game to the byte (summary line,
// stored files, screenshots); other seeds make other picks where a level offers a choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SeededRun {
  test::GameProcess process;
  std::map<std::string, std::string> files;  // every file written, by path under the run's folder
};

SeededRun Play(const fs::path& dir, unsigned seed, bool screenshots) {
  std::string args = "--headless --autoplay --levels 1 --seed " + std::to_string(seed) + " --data-dir " +
                     test::Quoted((dir / "data").string());
  if (screenshots) args += " --screenshots " + test::Quoted((dir / "shots").string());
  fs::create_directories(dir);
  SeededRun run{test::RunGame(args, dir), {}};
  for (const char* folder : {"data", "shots"})
    if (fs::exists(dir / folder))
      for (const auto& entry : fs::recursive_directory_iterator(dir / folder))
        if (entry.is_regular_file()) run.files[fs::relative(entry.path(), dir).string()] = test::ReadText(entry.path());
  return run;
}

// The analytics events of a run, one line each, without the time they were sent.
std::vector<std::string> EventsWithoutTimes(const std::string& lines) {
  std::vector<std::string> events;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    json event = json::parse(line);
    event.erase("time");
    events.push_back(event.dump());
  }
  return events;
}

// The lens picked in level 1, as saved.
int SavedLensPick(const SeededRun& run) {
  const json prefs = json::parse(run.files.at("data/prefs.json"));
  const json progress = json::parse(prefs["DATA_SAVE_PROGRESS"]["s"].get<std::string>());
  return progress["dataSaveProgress"][0]["idLen"].get<int>();
}

TEST(SeededRuns, TheSameSeedPlaysTheSameGameToTheByte) {
  test::TempDir dir("seeded");
  const SeededRun first = Play(dir / "first", 3, true), second = Play(dir / "second", 3, true);
  ASSERT_EQ(first.process.exitCode, 0) << first.process.stderrText;
  EXPECT_EQ(first.process.stdoutLines, second.process.stdoutLines);
  EXPECT_TRUE(first.files.count("data/prefs.json"));
  EXPECT_GT(first.files.size(), 3u) << "screenshots were taken";
  std::set<std::string> names, otherNames;
  for (const auto& [name, bytes] : first.files) names.insert(name);
  for (const auto& [name, bytes] : second.files) otherNames.insert(name);
  EXPECT_EQ(names, otherNames);
  for (const auto& [name, bytes] : first.files) {
    // The publisher SDK's data pool stamps its logs with the wall clock and random ids.
    if (name.starts_with("data/data/Sdk/")) continue;
    // So are the analytics events (the same events otherwise), and the attribution service
    // gives each install a random id.
    if (name == "data/attribution.json") continue;
    if (name == "data/analytics.jsonl") {
      auto other = second.files.find(name);
      ASSERT_NE(other, second.files.end());
      EXPECT_EQ(EventsWithoutTimes(bytes), EventsWithoutTimes(other->second));
      continue;
    }
    auto other = second.files.find(name);
    EXPECT_TRUE(other != second.files.end() && other->second == bytes) << name << " differs between the two runs";
  }
}

TEST(SeededRuns, OtherSeedsPickOtherLenses) {
  test::TempDir dir("seeded");
  std::set<int> picks;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const SeededRun run = Play(dir / std::to_string(seed), seed, false);
    ASSERT_EQ(run.process.exitCode, 0) << run.process.stderrText;
    picks.insert(SavedLensPick(run));
  }
  EXPECT_GE(picks.size(), 2u) << "four seeds all picked the same lens";
}

}  // namespace
}  // namespace rp
