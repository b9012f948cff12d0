// Story level five, Leo's new look, played to its end by the built-in player in this
// process on a drawing headless engine, by pointer alone, with two seeds: the glasses
// swiped off, the nose hairs, beard and long hair cut, the band taped on, then the
// hairstyle, head accessory, earrings, necklace and shirt tried on from their lists. Every
// kind of the level is completed, its record is complete and the key moments are
// photographed. The level starts as the story list starts it, with Leo where the game's
// character list holds him.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/story_level_run.h"

namespace rp {
namespace {

constexpr int kLevel = 5;
constexpr long kFrameCap = 60L * 600;  // ten minutes of game time
const std::set<std::string> kLevelFiveKinds = {"Glasses", "Scissors", "ScissorHairBeard", "Tape",     "BrushAcnePeek",
                                               "Hair",    "HeadAccessory", "Earring",     "Necklace", "Shirt"};
constexpr int kSteps = 3;

TEST(HairLevel, TheBuiltInPlayerGivesLeoHisNewLookToTheEnd) {
  for (unsigned seed : {1u, 7u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::StoryLevelRun run("hair_level", kLevel, seed);
    ASSERT_TRUE(run.started());
    ASSERT_EQ(run.character(), "Leo05");
    run.Play(kFrameCap);
    run.ExpectCompleted(kLevelFiveKinds, kSteps);
    const std::set<std::string> taken = run.Moments();
    for (const char* shot : {"story_5_line_1.png", "help_her_5.png", "after_step_1.png", "during_ScissorHairBeard.png",
                             "after_step_2.png", "wearing_Hair.png", "wearing_HeadAccessory.png", "wearing_Earring.png",
                             "wearing_Necklace.png", "wearing_Shirt.png", "photo_screen.png", "end_screen.png"})
      EXPECT_TRUE(taken.count(shot)) << shot;
  }
}

}  // namespace
}  // namespace rp
