#pragma once
// IAds: the mediation layer behind the ad manager. The manager starts it once consent
// allows ads, and forwards each rewarded request to it.
#include <functional>
#include <string>

#include "services/ads/reward_for.h"

namespace rp {

class IAds {
 public:
  virtual ~IAds() = default;
  // Starts the ad SDKs; `callback` is the caller's, for when they are up.
  virtual void InitMediation(std::function<void()> callback) = 0;
  // Shows a rewarded video for `rewardFor`, or raises `noAd` (with an empty text) when none
  // is ready; `result` tells which (true: shown).
  virtual void ShowVideo(RewardFor rewardFor, std::function<void(const std::string&)> noAd,
                         std::function<void(bool shown)> result) = 0;
};

}  // namespace rp
