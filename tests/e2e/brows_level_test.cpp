// Story level three (Jade: the shave, new brows, false lashes and mascara) played to its end
// by the built-in player in the real executable, started from the story list as a person
// would, and its moments photographed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

TEST(BrowsLevel, LevelThreeIsPlayedToItsEndWithEveryShavingBrowAndLashTool) {
  test::TempDir dir("level3");
  const fs::path data = dir.path() / "data", shots = dir.path() / "shots";
  test::GameProcess run = test::RunGame("--headless --autoplay --level 3 --levels 1 --seed 5 --data-dir " +
                                            test::Quoted(data.string()) + " --screenshots " + test::Quoted(shots.string()),
                                        dir.path());
  ASSERT_EQ(run.stdoutLines.size(), 1u) << run.stderrText;
  const nlohmann::json summary = nlohmann::json::parse(run.stdoutLines.front(), nullptr, false);
  ASSERT_TRUE(summary.is_object()) << run.stdoutLines.front();
  EXPECT_EQ(run.exitCode, 0) << run.stdoutLines.front();
  EXPECT_EQ(summary.value("levelsCompleted", -1), 1);
  EXPECT_EQ(summary.value("errors", -1), 0) << run.stderrText;
  EXPECT_NE(run.stderrText.find("start_level_3"), std::string::npos);

  // The beard razor and the lash brush are brought by the level's tools themselves.
  const std::set<std::string> kinds = summary.value("kinds", std::set<std::string>{});
  for (const char* kind : {"ShaveFoam", "RazorBeard", "Razor", "BrushEyebrow", "EyeLash", "StrokeEyeLash", "Mascara"})
    EXPECT_TRUE(kinds.count(kind)) << kind << " missing from " << run.stdoutLines.front();

  std::vector<std::string> taken;
  for (const auto& entry : fs::directory_iterator(shots)) taken.push_back(entry.path().filename().string().substr(4));
  std::sort(taken.begin(), taken.end());
  for (const char* moment : {"story_3_line_1.png", "help_her_3.png", "during_foam.png", "during_beard_razor.png",
                             "during_brow_razor_1.png", "during_BrushEyebrow.png", "during_lashes_1.png",
                             "during_mascara_1.png", "end_screen.png"})
    EXPECT_TRUE(std::binary_search(taken.begin(), taken.end(), std::string(moment))) << moment;
}

}  // namespace
}  // namespace rp
