// Story level six, the care routine, played to its end by the built-in player in this
// process on a drawing headless engine, with two seeds: every kind of the level is
// completed, the level's record is complete, and each treatment is photographed while it
// happens. The level starts as the story list starts it, with Ivy where the game's
// character list holds her.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/story_level_run.h"

namespace rp {
namespace {

constexpr int kLevel = 6;
constexpr long kFrameCap = 60L * 600;  // ten minutes of game time
// Every kind of the care routine: the ones the level's script names and the tools they
// hand over to.
const std::set<std::string> kCareKinds = {"FoamCleanser", "HandClean", "ClearFoam", "Shower", "Moiture",
                                          "HandMoiture", "SkinMask", "BrushMask", "EyeMask", "Foundation",
                                          "ApplyFoundation", "CleaningForcep", "Bandage", "BandageScratch"};
constexpr int kCareSteps = 4;

TEST(CareLevel, TheBuiltInPlayerTakesLevelSixThroughTheWholeRoutine) {
  for (unsigned seed : {1u, 7u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::StoryLevelRun run("care_level", kLevel, seed);
    ASSERT_TRUE(run.started());
    ASSERT_EQ(run.character(), "Girl06");
    run.Play(kFrameCap);
    run.ExpectCompleted(kCareKinds, kCareSteps);
    const std::set<std::string> taken = run.Moments();
    for (const char* shot :
         {"story_6_line_1.png", "help_her_6.png", "during_HandClean.png", "during_ClearFoam.png", "after_Shower.png",
          "during_SkinMask.png", "peel_SkinMask.png", "during_EyeMask.png", "peel_EyeMask.png",
          "during_CleaningForcep.png", "peel_CleaningForcep.png", "peel_Bandage.png", "during_Moiture.png",
          "during_HandMoiture.png", "during_Foundation.png", "during_ApplyFoundation.png", "end_screen.png"})
      EXPECT_TRUE(taken.count(shot)) << shot;
  }
}

}  // namespace
}  // namespace rp
