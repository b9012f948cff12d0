// The bonus challenge on the game's own screen and doll data: the opponent search's
// shuffle, the turns and their timer, what the doll wears, the scoring rules (qualities, the
// opponent one grade lower, the bands, ties), and the result's payout and rewarded video.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bonus/bonus_level_panel.h"
#include "bonus/challenger_panel.h"
#include "bonus/character_bonus_level.h"
#include "bonus/game_play_bonus_controller.h"
#include "bonus/game_play_bonus_panel.h"
#include "bonus/install_bonus.h"
#include "bonus/option_mode_bonus.h"
#include "bonus/point_controller.h"
#include "bonus/progress_time.h"
#include "bonus/random_bot_panel.h"
#include "bonus/result_panel.h"
#include "bonus/so_quality_table_bonus.h"
#include "core/data/data_option_char.h"
#include "core/save/user_data.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/render/sprite.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "services/ads/rewarded_video_hook.h"
#include "support/screen_world.h"
#include "ui/screens/screen_hooks.h"

namespace rp {
namespace {

using test::ScreenWorld;

// The challenges run on the game's own data, so ids, bands and prices expected below change with
// those files.
const std::filesystem::path kGameData = std::filesystem::path(RP_RESOURCES_DIR) / "SO_DATA";

// A video whose answer the test gives when it likes.
struct HeldVideo : IRewardedVideo {
  // Empty until ShowVideo has been called; calling it earlier throws std::bad_function_call.
  std::function<void(bool)> answer;
  int asked = 0;
  // Keeps the callback instead of calling it, so a test can look at the screen while the video is
  // still pending.
  void ShowVideo(const std::string&, std::function<void(bool)> done) override {
    ++asked;
    answer = std::move(done);
  }
};

class Bonus : public ::testing::Test {
 protected:
  // Installs the bonus components before the panel is built from its template, and fills the doll
  // list before any challenge can start. The panel is left closed, so each test opens it in its
  // own way.
  Bonus() : world(kGameData) {
    InstallBonus(world.engine);
    for (int n = 1; n <= 3; ++n)
      world.game->ListCharacterBonus.push_back(
          world.engine.resources().Load<Template>("Templates/Bonus/Doll" + std::to_string(n)));
    panel = world.Add("BonusLevelPanel")->GetComponent<BonusLevelPanel>();
    panel->gameObject().SetActive(false);
  }
  // The challenge's option lists and bands, as its first turn sets them.
  void LoadChallenge(int level) {
    // The bonus level counts from 0 but the data folders from 1: level 0 loads SO_DATA/Bonus/1.
    world.game->SetLEVEL_BONUS(level);
    PointController& points = *PointController::Instance();
    points.dataBonus = world.engine.resources().Load<SO_DataBonus>("SO_DATA/Bonus/" + std::to_string(level + 1) + "/DataBonus")->_dataBonus;
    points.dataQualityItem =
        world.engine.resources().Load<SO_QualityTableBonus>("SO_DATA/Bonus/" + std::to_string(level + 1) + "/Quality")->dataQualityItem;
    // Drops picks and qualities of an earlier challenge, which would otherwise be scored against
    // the new bands.
    points.ResetDataPick();
  }
  // The option of `kind` that has quality `q` in the loaded bands.
  DataPick OptionOf(TypeOfAction kind, QualityItem q) {
    PointController& points = *PointController::Instance();
    // The id in a quality band is the position of the option in its kind's list. SetData then puts
    // id and kind on the copy, which GetId and GetTypeOption report later. A kind or quality
    // without a band throws from at().
    const int id = points.dataQualityItem.at(kind)->datasQuality.at(q).id;
    DataPick pick = FindOptions(points.dataBonus, kind)->_data[size_t(id)];
    pick.SetData(id, kind);
    return pick;
  }
  void StartAndGo() {
    panel->StartBonusLevel();
    // Gives the challenger panel time to open before its button is tapped.
    world.Wait(0.6f);
    world.Tap(*panel->challengerPanel->btnLetGo);
  }
  GamePlayBonusController& Turns() { return *panel->gamePlayBonusPanel->gamePlayController; }
  // Waits until the tray is open for `turn`.
  bool WaitForTurn(int turn, float limit = 10) {
    // Steps one frame at a time, with `limit` in game seconds. Both conditions are needed, since
    // the turn number alone does not say that the tray takes taps. False means the turn never
    // opened in time, so callers must check the result.
    for (float t = 0; t < limit; t += ScreenWorld::kDt) {
      if (Turns().curTurn == turn && Turns()._groupOption->interactable) return true;
      world.Wait(ScreenWorld::kDt);
    }
    return false;
  }

  ScreenWorld world;
  BonusLevelPanel* panel = nullptr;
};

TEST_F(Bonus, TheSearchShufflesFastThenSlowlyAndSettlesOnAnyPairing) {
  StartAndGo();
  RandomBotPanel& search = *panel->randomBotPanel;
  ASSERT_EQ(search.avatarsRandom.size(), 4u);
  ASSERT_EQ(RandomBotPanel::nameRandom().size(), 21u);
  // The first and the last of the five slow flips take the same time.
  EXPECT_FLOAT_EQ(RandomBotPanel::SlowFlipTime(0), 0.13f);
  EXPECT_FLOAT_EQ(RandomBotPanel::SlowFlipTime(4), 0.13f);
  std::vector<int> avatars;
  std::vector<std::string> names;
  // Looks at the screen before each tick, so the placeholder is recorded first. An avatar that is
  // not in the list gets index -1.
  for (int frame = 0; frame < 60 * 4; ++frame) {
    const auto& shown = search.iconAvatarBot->sprite;
    int index = -1;
    for (size_t i = 0; i < search.avatarsRandom.size(); ++i)
      if (search.avatarsRandom[i] == shown) index = int(i);
    // Records a flip when the name or the avatar changes. The avatar alone would not do, because
    // the opponent may have the same picture as the last slow flip.
    if (names.empty() || names.back() != search.nameBot->text || avatars.back() != index) {
      avatars.push_back(index);
      names.push_back(search.nameBot->text);
    }
    world.engine.Tick(ScreenWorld::kDt);
  }
  // The placeholder, 11 fast flips, 5 slow ones, then the opponent.
  ASSERT_GE(avatars.size(), 17u);
  // Flip i shows avatar i % 4. The 11 fast flips end on 10 % 4 = 2, then the slow ones begin again
  // at 0 and end on 4 % 4 = 0. Only 17 entries are certain, as the chosen pairing may equal the
  // last flip and add none.
  EXPECT_EQ(std::vector<int>(avatars.begin() + 1, avatars.begin() + 17),
            (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 0, 1, 2, 3, 0}));
  const auto& table = RandomBotPanel::nameRandom();
  // Entry 0 is the placeholder, so entry 11 is the eleventh fast flip, name 10 of the table, and
  // entry 16 the fifth slow one, name 4.
  EXPECT_EQ(names[11], table[10]);
  EXPECT_EQ(names[16], table[4]);
  EXPECT_EQ(search.nameBot->text, RandomBotPanel::NAME_BOT(world.engine));
  EXPECT_EQ(world.recorder->events.front(), "start_bonus_level_1");
}

TEST_F(Bonus, TurnsRunUnderTheirTimersAndTheDollWearsEachPickAtOnce) {
  StartAndGo();
  ASSERT_TRUE(WaitForTurn(1));
  GamePlayBonusController& turns = Turns();
  ProgressTime& timer = *turns.progressTime;
  EXPECT_EQ(turns.TurnCount(), 6);
  // Three taps in one turn: the last is the one worn and recorded.
  CharacterBonusLevel& doll = *panel->gamePlayBonusPanel->curCharacter;
  // Option 1 is tapped last on purpose: the highest or the first index would not tell "last tap"
  // from other rules.
  for (int i : {0, 2, 1}) world.Tap(*turns.Options[size_t(i)]);
  const DataPick& last = turns.Options[1]->dataOption;
  EXPECT_EQ(doll.eye->sprite, last._dataRight.ListSprite[0]);
  // Another tap of the same kind replaces the recorded pick, so three taps leave one entry.
  ASSERT_EQ(PointController::Instance()->GetDataPickItem().size(), 1u);
  EXPECT_EQ(PointController::Instance()->GetDataPickItem()[0].second.GetId(), 1);
  EXPECT_TRUE(turns.Options[1]->btnApply->gameObject().activeSelf());
  EXPECT_FALSE(turns.Options[0]->pick->activeSelf());
  // Apply stops the bar at once.
  world.Tap(*turns.Options[1]->btnApply);
  const float fill = timer.barFill->fillAmount;
  EXPECT_FALSE(timer.counting());
  world.Wait(0.1f);
  EXPECT_FLOAT_EQ(timer.barFill->fillAmount, fill);
  // The second turn (lips) runs out on its own after `seconds`, leaving lips unpicked.
  ASSERT_TRUE(WaitForTurn(2));
  // Stops 0.3 s short of the limit to show that the turn is still on. The 1.5 s allowed below
  // cover the rest and the change to the next turn.
  world.Wait(timer.seconds - 0.3f);
  EXPECT_EQ(turns.curTurn, 2);
  ASSERT_TRUE(WaitForTurn(3, 1.5f)) << "the next turn starts normally";
  EXPECT_EQ(PointController::Instance()->GetDataPickItem().size(), 1u);
  // Hair without a back picture hides the back hair; an earring with only a left picture
  // shows only the left one.
  DataPick bob;
  // The third turn offers hair, where ListSprite[1] is the back picture. A null entry there means
  // the style has none.
  for (const Ref<OptionModeBonus>& o : turns.Options)
    if (o->dataOption._dataRight.ListSprite.size() > 1 && !o->dataOption._dataRight.ListSprite[1]) bob = o->dataOption;
  ASSERT_NE(bob.icon, nullptr) << "a hair pick with no back picture";
  // Switched on first, so the check below proves that Wear hides it and not that it was hidden all
  // along.
  doll.hairBack->gameObject().SetActive(true);
  doll.Wear(bob);
  EXPECT_FALSE(doll.hairBack->gameObject().activeSelf());
  DataPick leftOnly;
  leftOnly.SetData(0, TypeOfAction::Earring);
  // For an earring the right picture is in _dataRight and the left one in _dataLeft. Any sprite
  // serves for the left, so the hair's icon is reused.
  leftOnly._dataRight.ListSprite = {nullptr};
  leftOnly._dataLeft.ListSprite = {bob.icon};
  doll.Wear(leftOnly);
  EXPECT_FALSE(doll.earringRight->gameObject().activeSelf());
  EXPECT_TRUE(doll.earringLeft->gameObject().activeSelf());
}

TEST_F(Bonus, TheFirstTurnLastsItsOwnLength) {
  StartAndGo();
  ASSERT_TRUE(WaitForTurn(1));
  ProgressTime& timer = *Turns().progressTime;
  // The first turn has its own length, `firstTurnSeconds`, while later turns use `seconds`. The
  // waits bracket its end as in the test above.
  world.Wait(timer.firstTurnSeconds - 0.3f);
  EXPECT_EQ(Turns().curTurn, 1);
  EXPECT_TRUE(WaitForTurn(2, 1.5f));
}

TEST_F(Bonus, TheOpponentWearsOneGradeLowerAndTheBandsGiveThePoints) {
  LoadChallenge(0);
  PointController& points = *PointController::Instance();
  // Loved picks everywhere but hair, and the worst necklace.
  for (TypeOfAction kind : {TypeOfAction::Shirt, TypeOfAction::Len, TypeOfAction::Lip, TypeOfAction::Earring})
    points.UpdateDataPick(kind, OptionOf(kind, QualityItem::love));
  points.UpdateDataPick(TypeOfAction::Necklace, OptionOf(TypeOfAction::Necklace, QualityItem::bad));
  const std::vector<DataPick> bot = points.GetDataPickBot();
  // Five kinds were picked, yet the opponent gets six: the kind without a pick is filled in.
  ASSERT_EQ(bot.size(), 6u);
  // The opponent's picks follow the order of the player's, so the first four are the loved kinds,
  // each one step down from love to ok.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(bot[i].GetId(), OptionOf(bot[i].GetTypeOption(), QualityItem::ok).GetId());
  EXPECT_EQ(bot[4].GetId(), OptionOf(TypeOfAction::Necklace, QualityItem::bad).GetId()) << "bad stays bad";
  EXPECT_EQ(bot[5].GetTypeOption(), TypeOfAction::Hair) << "the kind left unpicked comes last";
  // A kind without a pick reads as bad, but it has no entry among the qualities and so adds no
  // points, not even those of the bad band.
  EXPECT_EQ(points.GetQualityItemCharacter(TypeOfAction::Hair), QualityItem::bad);
  EXPECT_EQ(points.GetQualityItemBot(TypeOfAction::Lip), QualityItem::ok);
  // Comparing addresses shows that the list is kept. Building it again could change the random
  // pick for the missing kind between two calls.
  EXPECT_EQ(&points.GetDataPickBot(), &points.GetDataPickBot()) << "built once";
  // Scores fall inside the sums of the bands; hair scores nothing for the player.
  for (int run = 0; run < 50; ++run) {
    const int score = points.CaculatePointCharacter();
    // Each loved band starts at 50 and the bad necklace at 5, so the least is 205. The most is 4 *
    // 79 + 14 = 330. The points are drawn at random, hence the repeated runs.
    EXPECT_GE(score, 4 * 50 + 5);
    EXPECT_LT(score, 4 * 79 + 14 + 1);
  }
  // A band of 10 to 20 gives 10 to 19.
  points.dataQualityItem[TypeOfAction::Len]->datasQuality[QualityItem::love] = {0, 10, 20};
  // Leaves one kind to score, so the total is a single draw from the band set above.
  points.qualityItemCharacter = {{TypeOfAction::Len, QualityItem::love}};
  std::set<int> seen;
  // With ten equally likely values, 400 draws miss a given one with a chance of about 0.9^400, or
  // 5e-19, so both ends can be expected to appear.
  for (int run = 0; run < 400; ++run) seen.insert(points.CaculatePointCharacter());
  EXPECT_EQ(*seen.begin(), 10);
  EXPECT_EQ(*seen.rbegin(), 19);
  // A tie goes to the player.
  points.pointCharacter = points.pointBot = 77;
  EXPECT_TRUE(points.GetResustUserWin());
  // The next challenge starts with no qualities of this one.
  points.ResetDataPick();
  EXPECT_TRUE(points.qualityItemCharacter.empty());
  EXPECT_TRUE(points.qualityItemBot.empty());
  // The reset also drops the kept opponent list, so this call builds a new one.
  EXPECT_TRUE(points.GetDataPickBot().size() == 6u) << "every kind unpicked: six random picks";
  EXPECT_EQ(points.CaculatePointCharacter(), 0);
}

TEST_F(Bonus, ASecondChallengeScoresWithItsOwnDollsBands) {
  // The first challenge leaves a loved hair behind.
  LoadChallenge(0);
  PointController& points = *PointController::Instance();
  points.UpdateDataPick(TypeOfAction::Hair, OptionOf(TypeOfAction::Hair, QualityItem::love));
  // The result is not used. The call is made for its effect, working out the qualities that the
  // next line reads.
  points.GetDataPickBot();
  ASSERT_EQ(points.GetQualityItemCharacter(TypeOfAction::Hair), QualityItem::love);
  // The second one's first turn takes the second doll's lists and bands, and nothing else.
  world.game->SetLEVEL_BONUS(1);
  StartAndGo();
  ASSERT_TRUE(WaitForTurn(1));
  auto second = world.engine.resources().Load<SO_QualityTableBonus>("SO_DATA/Bonus/2/Quality");
  for (TypeOfAction kind : PointController::FullType())
    for (QualityItem q : {QualityItem::bad, QualityItem::notGood, QualityItem::ok, QualityItem::love})
      EXPECT_EQ(points.dataQualityItem.at(kind)->datasQuality.at(q).id, second->dataQualityItem.at(kind)->datasQuality.at(q).id)
          << ToString(kind) << " " << ToString(q);
  // Six lists, not twelve: the second challenge's options replace the first's instead of being
  // added.
  EXPECT_EQ(points.dataBonus.size(), 6u);
  EXPECT_TRUE(points.GetDataPickItem().empty());
  EXPECT_EQ(points.GetQualityItemCharacter(TypeOfAction::Hair), QualityItem::bad) << "no quality of the last challenge";
  points.GetDataPickBot();
  EXPECT_EQ(points.CaculatePointCharacter(), 0) << "nothing picked yet scores nothing";
}

TEST_F(Bonus, ASearchWithNoAvatarsStillFindsARival) {
  RandomBotPanel& search = *panel->randomBotPanel;
  // Emptied before the search starts, so that choosing an avatar has nothing to choose from. The
  // rival still needs a name, and the picture stays null.
  search.avatarsRandom.clear();
  StartAndGo();
  EXPECT_TRUE(WaitForTurn(1)) << "the theme and the turns follow";
  const auto& names = RandomBotPanel::nameRandom();
  EXPECT_NE(std::find(names.begin(), names.end(), RandomBotPanel::NAME_BOT(world.engine)), names.end());
  EXPECT_EQ(RandomBotPanel::SPRITE_BOT(world.engine), nullptr);
}

TEST_F(Bonus, TheResultPaysWithTheSalonPercentageAndOneVideoPaysTwiceOnce) {
  ScreenHooks::Of(world.engine).curPercentDecor = [] { return 50; };
  auto video = std::make_shared<HeldVideo>();
  // Set before the result is shown, because the reward button stays hidden in a game without
  // videos.
  RewardedVideoHook::Set(world.engine, video);
  UserData::SetMONEY(world.engine, 0);
  LoadChallenge(0);
  panel->gameObject().SetActive(true);
  ResultPanel& result = *panel->resultPanel;
  PointController& points = *PointController::Instance();
  points.pointCharacter = points.pointBot = 60;  // a tie: the player wins
  result.SetData();
  // The salon's percentage is added to the prize: 150 * (100 + 50) / 100 = 225.
  EXPECT_EQ(result.valueMoneyCollect, 150 * 150 / 100) << "moneyWinPK 150 with 50 %";
  EXPECT_EQ(result.textLikeUser->text, "60 LIKES");
  EXPECT_TRUE(result.bgWin->activeSelf());
  // SetData reports the level before Show() moves the game on. Index 0 is reported as level 1;
  // after Show() the index is 1, and the event would name the wrong challenge.
  EXPECT_EQ(world.recorder->events.back(), "complete_bonus_level_1 result_bonus_level=win");
  result.Show();
  EXPECT_EQ(world.game->LEVEL_BONUS(), 1);
  world.Wait(3.5f);
  world.Tap(*result.btnReward);
  ASSERT_EQ(video->asked, 1);
  EXPECT_FALSE(result.btnCollect->interactable) << "a pending video holds both buttons";
  // Neither tap may count while the answer is outstanding: Collect would pay on top of the video,
  // and the reward button would ask for a second one.
  world.Tap(*result.btnCollect);
  world.Tap(*result.btnReward);
  EXPECT_EQ(video->asked, 1);
  EXPECT_EQ(UserData::MONEY(world.engine), 0);
  video->answer(true);
  // The video pays double in place of the plain prize: 450 in all, not 225 + 450.
  EXPECT_EQ(UserData::MONEY(world.engine), 2 * 225);
  EXPECT_EQ(world.recorder->records, (std::vector<std::string>{"ad 2 endPK 1", "source endPK endPK money 450 0"}));
  EXPECT_EQ(world.recorder->events.back(), "ads_reward_claim ads_place=PK");
}

TEST_F(Bonus, ALossPaysTheLosersCoinsAndCollectLeavesForHome) {
  LoadChallenge(1);
  panel->gameObject().SetActive(true);
  ResultPanel& result = *panel->resultPanel;
  PointController& points = *PointController::Instance();
  // One point less is the narrowest loss, next to the tie that counts as a win in the test above.
  points.pointCharacter = 40;
  points.pointBot = 41;
  result.SetData();
  EXPECT_EQ(result.valueMoneyCollect, 50) << "moneyLosePK with no salon";
  EXPECT_TRUE(result.bgLose->activeSelf());
  EXPECT_FALSE(result.blinkWinEffect->activeSelf());
  EXPECT_EQ(world.recorder->events.back(), "complete_bonus_level_2 result_bonus_level=lose");
  result.Show();
  world.Wait(3.5f);
  EXPECT_FALSE(result.btnReward->gameObject().activeSelf()) << "no videos in this game";
  world.Tap(*result.btnCollect);
  // One ad record and one payment of the plain 50 coins. The level reads 2 because index 1 is
  // reported counting from 1.
  EXPECT_EQ(world.recorder->records, (std::vector<std::string>{"ad 1 Done_BonusLevel_ 2", "source endPK endPK money 50 0"}));
  world.Wait(2.5f);  // no transition panel here: the change of screen is at once
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace rp
