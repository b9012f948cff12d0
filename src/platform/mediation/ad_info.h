#pragma once
// What the ad mediation tells about one ad: the unit it came from, its format, the network
// that filled it, where it was shown and what it earned; the error of a failed load or
// display; the reward of a rewarded ad watched to its end.
#include <string>

namespace rp {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;          // "REWARDED", "INTER"
  std::string networkName;       // the network that filled the ad
  std::string placement;         // as given to the show call
  double revenue = -1;           // US dollars; negative when the network tells none
  std::string revenuePrecision;  // "exact", "publisher_defined", "estimated" or "undefined"
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// Error codes the game may meet.
constexpr int kAdErrorNoFill = 204;
constexpr int kAdErrorNotReady = -23;
constexpr int kAdErrorDisplayFailed = -4205;

}  // namespace rp
