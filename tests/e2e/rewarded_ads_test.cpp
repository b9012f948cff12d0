// Two makeovers and the bonus challenge after them, played by the built-in player through
// the real game, once with house ads that fill and once with ads that never fill: the
// doubled collect is paid once per video watched to its reward, the video closed early
// pays nothing, the bonus challenge's coins are doubled by a video, every coin paid or
// spent adds up to the balance the run ends with, and the analytics file holds the level
// and ad events with their parameters, in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/game_process.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr int kStartCoins = 100;  // SO_DATA/DataMoney

// One change of the balance, as the game's resource log tells the publisher.
struct CoinMove {
  bool in;               // a source (paid to the player), else a sink (spent)
  std::string itemType;  // "endmakeup", "endPK", "itemDecor"...
  long amount;
};

struct AdRun {
  test::GameProcess process;
  std::vector<ordered_json> events;  // analytics.jsonl
  std::vector<CoinMove> coins;       // the resource logs queued for the publisher
  long balance = -1;                 // the coins the run's summary ends with

  // The amounts paid in as `itemType`, in order.
  std::vector<long> Paid(const std::string& itemType) const {
    std::vector<long> out;
    for (const CoinMove& m : coins)
      if (m.in && m.itemType == itemType) out.push_back(m.amount);
    return out;
  }
  // What the resource logs add up to from the starting coins.
  long Ledger() const {
    long sum = kStartCoins;
    for (const CoinMove& m : coins) sum += m.in ? m.amount : -m.amount;
    return sum;
  }
};

// The resource logs among the publisher's messages the data pool holds (no service is
// named in the settings, so they stay queued).
std::vector<CoinMove> QueuedCoinMoves(const fs::path& data) {
  const ordered_json pool = ordered_json::parse(test::ReadText(data / "data" / "Sdk" / "Data.txt"));
  std::vector<CoinMove> out;
  for (const auto& wrapper : ordered_json::parse(pool.at("Request_Queue").get<std::string>())) {
    if (wrapper.at("event") != "k_sdk_resource_data") continue;
    const ordered_json log = ordered_json::parse(wrapper.at("data").get<std::string>());
    out.push_back({log.at("flowType$") == 0, log.at("itemType$"), log.at("amount")});
  }
  return out;
}

AdRun Play(const fs::path& dir, const std::string& config) {
  fs::create_directories(dir);
  test::WriteText(dir / "config.json", config);
  const std::string args = "--headless --autoplay --levels 2 --seed 5 --data-dir " + test::Quoted((dir / "data").string()) +
                           " --config " + test::Quoted((dir / "config.json").string());
  AdRun run{test::RunGame(args, dir), {}, {}, -1};
  std::istringstream lines(test::ReadText(dir / "data" / "analytics.jsonl"));
  for (std::string line; std::getline(lines, line);) run.events.push_back(ordered_json::parse(line));
  run.coins = QueuedCoinMoves(dir / "data");
  if (!run.process.stdoutLines.empty()) run.balance = ordered_json::parse(run.process.stdoutLines.back()).value("coins", -1L);
  return run;
}

// Each event as "name k=v k=v".
std::vector<std::string> Lines(const AdRun& run) {
  std::vector<std::string> out;
  for (const ordered_json& e : run.events) {
    std::string line = e["name"];
    for (const auto& [k, v] : e["params"].items()) line += " " + k + "=" + (v.is_string() ? v.get<std::string>() : v.dump());
    out.push_back(line);
  }
  return out;
}

long Count(const std::vector<std::string>& lines, const std::string& prefix) {
  return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
}

size_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].starts_with(prefix)) return i;
  return lines.size();
}

TEST(RewardedAds, AFillingRunPaysEachWatchedVideoOnceAndReportsItsEventsInOrder) {
  test::TempDir dir("rewarded_ads");
  const AdRun fill = Play(dir / "fill", R"({"adLoadSeconds": 0.5, "adVideoSeconds": 3})");
  const AdRun dry = Play(dir / "dry", R"({"adFillRate": 0})");
  ASSERT_EQ(fill.process.exitCode, 0) << fill.process.stderrText;
  ASSERT_EQ(dry.process.exitCode, 0) << dry.process.stderrText;
  const std::vector<std::string> f = Lines(fill), d = Lines(dry);

  // The first end screen: a video closed early (shown, not completed), then one watched
  // to its reward, which pays the doubled collect and completes the level; the reward's
  // own event follows, with the counter the completion has raised.
  const size_t end1 = IndexOf(f, "complete_level_1 ");
  ASSERT_LT(end1 + 2, f.size());
  const size_t shown1 = IndexOf(f, "ads_reward_show_success level=000 rewardFor=ClaimEndMakeUp");
  const size_t shown2 = IndexOf(f, "ads_reward_show_success level=000 rewardFor=ClaimEndMakeUp", shown1 + 1);
  EXPECT_LT(shown2, end1);
  EXPECT_GT(IndexOf(f, "ads_reward_complete"), end1) << "the early close completed nothing";
  EXPECT_EQ(f[IndexOf(f, "ads_reward_load")], "ads_reward_load level=000 rewardFor=ItemMakeup") << "loaded before any request";
  EXPECT_EQ(f[shown1 + 1], "ad_impression ad_platform=max_mediation ad_source=HouseAds ad_format=REWARDED currency=USD value=0.0125");
  EXPECT_EQ(f[end1 - 1], "ads_reward_claim ads_place=makeup");
  EXPECT_EQ(f[end1], "complete_level_1 action_complete=reward");
  EXPECT_TRUE(std::regex_match(f[end1 + 1], std::regex("level_complete level=000 timeplayed=\\d{3}"))) << f[end1 + 1];
  EXPECT_EQ(f[end1 + 2], "ads_reward_complete level=001 rewardFor=ClaimEndMakeUp");

  // Every level event with its parameters: the level counter moves on only once a level
  // is complete (the player also quits a level once and starts it again).
  EXPECT_EQ(Count(f, "level_complete "), 2);
  EXPECT_EQ(f[IndexOf(f, "level_start ")], "level_start level=000 current_gold=100");
  for (size_t i = IndexOf(f, "level_start ", end1); i < f.size(); i = IndexOf(f, "level_start ", i + 1))
    EXPECT_TRUE(f[i].starts_with("level_start level=001 current_gold=")) << f[i];
  EXPECT_LT(IndexOf(f, "level_start "), IndexOf(f, "checkpoint_"));
  EXPECT_LT(IndexOf(f, "checkpoint_"), end1);
  EXPECT_EQ(f[IndexOf(f, "checkpoint_")], "checkpoint_001");
  // No level or ad event is sent twice in a row.
  auto levelOrAd = [](const std::string& l) {
    return l.starts_with("level_") || l.starts_with("ads_") || l.starts_with("ad_") || l.starts_with("checkpoint_") ||
           l.starts_with("complete_level_");
  };
  for (size_t i = 1; i < f.size(); ++i) {
    if (levelOrAd(f[i])) {
      EXPECT_NE(f[i], f[i - 1]) << "sent twice: " << f[i];
    }
  }

  // Each end screen's reward paid once: one claim and one doubled completion per video
  // watched to its end there.
  const long rewards = std::count_if(f.begin(), f.end(), [](const std::string& l) {
    return l.starts_with("ads_reward_complete ") && l.ends_with(" rewardFor=ClaimEndMakeUp");
  });
  EXPECT_EQ(rewards, Count(f, "ads_reward_claim ads_place=makeup"));
  EXPECT_EQ(rewards, Count(f, "complete_level_1 action_complete=reward") + Count(f, "complete_level_2 action_complete=reward"));

  // The bonus challenge after the second makeover: this seed takes its doubling video,
  // watched to the reward, with the analytics counter of the two levels completed.
  const size_t bonus = IndexOf(f, "complete_bonus_level_1 ");
  ASSERT_LT(bonus + 4, f.size());
  EXPECT_EQ(f[bonus], "complete_bonus_level_1 result_bonus_level=win");
  EXPECT_EQ(std::vector<std::string>(f.begin() + long(bonus) + 1, f.begin() + long(bonus) + 5),
            (std::vector<std::string>{
                "ads_reward_show_success level=002 rewardFor=ClaimEndBonus",
                "ad_impression ad_platform=max_mediation ad_source=HouseAds ad_format=REWARDED currency=USD value=0.0125",
                "ads_reward_claim ads_place=PK", "ads_reward_complete level=002 rewardFor=ClaimEndBonus"}));
  EXPECT_EQ(Count(f, "ads_reward_claim ads_place=PK"), 1);
  EXPECT_EQ(Count(f, "ads_reward_complete level=002 rewardFor=ClaimEndBonus"), 1);

  // Never filling: the notice, the single collect, and no ad shown.
  EXPECT_EQ(d[IndexOf(d, "complete_level_1 ")], "complete_level_1 action_complete=claim");
  EXPECT_EQ(Count(d, "ads_reward_show_success"), 0);
  EXPECT_EQ(Count(d, "ads_reward_load"), 0);
  EXPECT_EQ(Count(d, "complete_bonus_level_1 "), 1);
  EXPECT_EQ(Count(d, "ads_reward_claim"), 0);
  EXPECT_NE(dry.process.stderrText.find("ads: no rewarded video ready for \"ClaimEndMakeUp\"; the player is told"),
            std::string::npos);

  // The balance: every payout and purchase is in the resource log and they add up to the
  // coins the run ends with; each end screen and the bonus result paid once, and the first
  // level's video paid twice what the plain collect pays there.
  for (const AdRun* run : {&fill, &dry}) {
    EXPECT_EQ(run->Ledger(), run->balance);
    EXPECT_EQ(run->Paid("endmakeup").size(), 2u);
    EXPECT_EQ(run->Paid("endPK").size(), 1u);
  }
  ASSERT_FALSE(fill.Paid("endmakeup").empty() || dry.Paid("endmakeup").empty());
  EXPECT_EQ(fill.Paid("endmakeup")[0], 2 * dry.Paid("endmakeup")[0]);
}

}  // namespace
}  // namespace rp
