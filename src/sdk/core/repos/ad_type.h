#pragma once
// AdType: the ad formats the SDK counts (numbers as the event service stores them).
#include <string>

namespace kovrin {

enum class AdType : int { Banner = 0, Interstitial = 1, Reward = 2, AppOpen = 3 };

// "Banner", "Interstitial", "Reward", "AppOpen".
std::string AdTypeName(AdType type);

}  // namespace kovrin
