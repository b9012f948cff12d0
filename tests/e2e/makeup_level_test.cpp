// Story level four, all makeup, played to its end by the built-in player through the real
// executable, with seeds that make it try the special looks: every kind of the eye-shadow
// and face-makeup families is completed, the level's record is complete, and every brush is
// photographed at work.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The second nose brush is the first one's hand-over, completed with its action.
const std::set<std::string> kMakeupKinds = {"BrushEyeLiner", "BrushEyeShadow",     "BrushFaceContour", "BrushNoseContour",
                                            "BrushNoseHighLight", "FaceBlush", "FaceDecor", "Lip"};
// Level four's special picks: the eye-shadow look whose last stroke is the thin liner
// brush's, the one whose last stroke is glitter, and the blush pick without blush.
constexpr int kLinerShadow = 1, kGlitterShadow = 2, kNoBlush = 3;

// The pictures of a run, without their running numbers.
std::set<std::string> Shots(const fs::path& folder) {
  std::set<std::string> taken;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    taken.insert(name.substr(name.find('_') + 1));
  }
  return taken;
}

TEST(MakeupLevel, TheBuiltInPlayerPaintsLevelFourToTheEndWhateverItPicks) {
  test::TempDir dir("makeup_level");
  const fs::path data = dir.path() / "data", shots = dir.path() / "shots";
  std::set<int> shadows, blushes;  // the first picks made over the runs
  for (unsigned seed : {2u, 3u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    fs::remove_all(data);
    fs::remove_all(shots);
    test::GameProcess run = test::RunGame("--headless --autoplay --level 4 --levels 1 --seed " + std::to_string(seed) +
                                              " --data-dir " + test::Quoted(data.string()) + " --screenshots " +
                                              test::Quoted(shots.string()),
                                          dir.path());
    ASSERT_EQ(run.stdoutLines.size(), 1u) << run.stderrText;
    const json summary = json::parse(run.stdoutLines.front(), nullptr, false);
    EXPECT_EQ(run.exitCode, 0) << run.stdoutLines.front();
    EXPECT_EQ(summary.value("levelsCompleted", -1), 1);
    EXPECT_EQ(summary.value("errors", -1), 0) << run.stderrText;
    std::set<std::string> kinds;
    for (const json& kind : summary.value("kinds", json::array())) kinds.insert(kind.get<std::string>());
    EXPECT_EQ(kinds, kMakeupKinds);

    const json prefs = json::parse(test::ReadText(data / "prefs.json"));
    const json progress = json::parse(prefs["DATA_SAVE_PROGRESS"]["s"].get<std::string>());
    const json& level4 = progress["dataSaveProgress"][3];
    EXPECT_EQ(level4.value("progress", 0), 100);
    EXPECT_EQ(level4.value("cntDoneStep", 0), 3);
    const int shadow = level4.value("idEyeShadow", -1), blush = level4.value("idFaceblush", -1);
    shadows.insert(shadow);
    blushes.insert(blush);

    // Each brush is photographed at work; the thin liner brush only comes for its look,
    // and the blush brush goes without painting for the pick without blush.
    const std::set<std::string> taken = Shots(shots);
    for (const char* shot : {"story_4_line_1.png", "during_BrushFaceContour.png", "during_BrushNoseContour.png",
                             "during_BrushNoseHighLight.png", "during_BrushEyeShadow.png", "during_BrushEyeLiner.png",
                             "during_Lip.png", "end_screen.png"})
      EXPECT_TRUE(taken.count(shot)) << shot;
    EXPECT_EQ(taken.count("during_EyeLinerShadow.png"), shadow == kLinerShadow ? 1u : 0u) << "eye shadow " << shadow;
    EXPECT_EQ(taken.count("during_FaceBlush.png"), blush == kNoBlush ? 0u : 1u) << "blush " << blush;
  }
  // The seeds are chosen so that the player tries the special picks.
  EXPECT_TRUE(shadows.count(kLinerShadow) && shadows.count(kGlitterShadow)) << "the liner and glitter looks";
  EXPECT_TRUE(blushes.count(kNoBlush) && blushes.size() > 1) << "a blush and no blush";
}

}  // namespace
}  // namespace rp
