#pragma once
// RewardFor: what a rewarded video pays for; the name of each value is the placement the
// screens ask for ("ClaimEndMakeUp").
#include <optional>
#include <string>

namespace rp {

enum class RewardFor { ItemMakeup = 0, ItemBonus = 1, ClaimEndMakeUp = 2, ClaimEndBonus = 3, MoneyDecor = 4, ClaimItemReward = 5 };

// "ClaimEndMakeUp" for RewardFor::ClaimEndMakeUp.
const char* ToString(RewardFor rewardFor);
// The value of a placement name; nothing for a name that is none.
std::optional<RewardFor> RewardForNamed(const std::string& placement);

}  // namespace rp
