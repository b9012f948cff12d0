/*
 * Maps each ad format to a fixed word, which KPlayerAdInfo builds its storage keys from; any other
 * value becomes its decimal number.
 */
#include "sdk/core/repos/ad_type.h"

namespace kovrin {

std::string AdTypeName(AdType type) {
  switch (type) {
    case AdType::Banner: return "Banner";
    case AdType::Interstitial: return "Interstitial";
    case AdType::Reward: return "Reward";
    case AdType::AppOpen: return "AppOpen";
  }
  return std::to_string(int(type));
}

}  // namespace kovrin
