// A game killed part-way through a level picks up where it was: the real executable plays
// level 1, then level 2 from the home screen; it is killed (SIGKILL) as soon as level 2's
// first step is saved, and started again: the home screen's start resumes level 2 at its
// second step without its story, and every coin shown as collected is still there.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "core/save/data_save_progress.h"
#include "engine/prefs.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// What the stored preferences say now (a fresh read of the file, as the next launch does).
struct Stored {
  int money = 0;
  int spent = 0;  // what the salon levels bought so far cost
  int level2Steps = 0;
};

// The price of every salon level up to the stored one, from the salon's own data.
int SalonSpending(const Prefs& prefs) {
  int spent = 0;
  for (const char* type : {"Chair", "Table", "Mirror", "Lamp", "Shelf"}) {
    std::ifstream file(fs::path(RP_RESOURCES_DIR) / "SO_DATA" / "Decor" / "Data" / (std::string(type) + ".json"));
    const nlohmann::json levels = nlohmann::json::parse(file, nullptr, false)["dataOfTypeDecor"];
    const int bought = prefs.GetInt(std::string("LEVEL_") + type, -1);
    for (int i = 0; i <= bought && i < int(levels.size()); ++i) spent += levels[size_t(i)].value("money", 0);
  }
  return spent;
}

Stored ReadStored(const fs::path& data) {
  Stored out;
  Prefs prefs(data.string());
  out.money = prefs.GetInt("MONEY", 0);
  out.spent = SalonSpending(prefs);
  auto parsed = DataSaveProgress::Parse(prefs.GetString("DATA_SAVE_PROGRESS", ""));
  if (auto* records = std::get_if<DataSaveProgress>(&parsed); records && records->dataSaveProgress.size() >= 2)
    out.level2Steps = records->dataSaveProgress[1].cntDoneStep;
  return out;
}

TEST(KillResume, AKilledLevelResumesAtItsFirstUnfinishedStepWithEveryCollectedCoin) {
  test::TempDir dir("kill_resume");
  const fs::path data = dir.path() / "data", shots = dir.path() / "shots";
  const std::string where = " --data-dir " + test::Quoted(data.string());
  test::GameProcess first = test::RunGame("--headless --autoplay --levels 1" + where, dir.path());
  ASSERT_EQ(first.exitCode, 0) << first.stderrText;

  // Level 2 from the home screen, killed once its first step is saved.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string exe = test::GameExecutable().string(), dataDir = data.string();
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execl(exe.c_str(), exe.c_str(), "--headless", "--autoplay", "--realtime", "--levels", "1", "--data-dir",
          dataDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Stored atKill;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < deadline) {
    atKill = ReadStored(data);
    if (atKill.level2Steps >= 1) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(atKill.level2Steps, 1) << "level 2's first step was never saved";
  // The first step's coins were collected before it was saved.
  const Stored afterKill = ReadStored(data);
  EXPECT_GE(afterKill.money + afterKill.spent, atKill.money + atKill.spent);

  test::GameProcess again = test::RunGame(
      "--headless --autoplay --levels 1" + where + " --screenshots " + test::Quoted(shots.string()), dir.path());
  ASSERT_EQ(again.exitCode, 0) << again.stderrText;
  ASSERT_EQ(again.stdoutLines.size(), 1u);
  const nlohmann::json summary = nlohmann::json::parse(again.stdoutLines.front(), nullptr, false);
  EXPECT_EQ(summary.value("levelsCompleted", -1), 1);
  // Resumed from home: no story, and only the steps left were played.
  for (const auto& entry : fs::directory_iterator(shots)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find("story"), std::string::npos) << name;
    EXPECT_EQ(name.find("help_her"), std::string::npos) << name;
    EXPECT_EQ(name.find("step_done_1"), std::string::npos) << name;
  }
  EXPECT_NE(again.stderrText.find("start_level_2"), std::string::npos);
  const Stored end = ReadStored(data);
  // The built-in player spends in the salon once home again.
  EXPECT_GT(end.money + end.spent, afterKill.money + afterKill.spent) << "the end screen paid on top of every coin kept";
}

}  // namespace
}  // namespace rp
