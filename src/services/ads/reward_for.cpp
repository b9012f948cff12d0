/*
 * Converts between reward values and placement names. The lookup by name compares against
 * ToString, so the spellings live in one place.
 */
#include "services/ads/reward_for.h"

namespace rp {

namespace {

// A new value must be added here as well as to the switch, or its name will not be found.
constexpr RewardFor kAll[] = {RewardFor::ItemMakeup,     RewardFor::ItemBonus,  RewardFor::ClaimEndMakeUp,
                              RewardFor::ClaimEndBonus,  RewardFor::MoneyDecor, RewardFor::ClaimItemReward};

}  // namespace

const char* ToString(RewardFor rewardFor) {
  switch (rewardFor) {
    case RewardFor::ItemMakeup: return "ItemMakeup";
    case RewardFor::ItemBonus: return "ItemBonus";
    case RewardFor::ClaimEndMakeUp: return "ClaimEndMakeUp";
    case RewardFor::ClaimEndBonus: return "ClaimEndBonus";
    case RewardFor::MoneyDecor: return "MoneyDecor";
    case RewardFor::ClaimItemReward: return "ClaimItemReward";
  }
  return "?";
}

std::optional<RewardFor> RewardForNamed(const std::string& placement) {
  // The match is exact and case-sensitive: "MoneyDecor" is found, "moneydecor" gives nullopt.
  for (RewardFor r : kAll)
    if (placement == ToString(r)) return r;
  return std::nullopt;
}

}  // namespace rp
