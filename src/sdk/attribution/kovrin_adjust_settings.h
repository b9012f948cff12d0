#pragma once
// KovrinAdjustSettings: the attribution service's settings, a data asset loaded by path
// "KovrinAdjustSettings": the app token the service starts with and four event tokens
// that nothing in the game sends.
//   {"appToken": "...", "eventInterstitialShowToken": "...", "eventInterstitialDisplayedToken": "...",
//    "eventRewardedShowToken": "...", "eventRewardedDisplayedToken": "..."}
#include <memory>
#include <string>

namespace rp {
class Resources;
}

namespace kovrin {

class KovrinAdjustSettings {
 public:
  static constexpr const char* kResourceKind = "attribution settings";
  static constexpr const char* kPath = "KovrinAdjustSettings";

  std::string appToken;
  std::string eventInterstitialShowToken;
  std::string eventInterstitialDisplayedToken;
  std::string eventRewardedShowToken;
  std::string eventRewardedDisplayedToken;

  // Needs "appToken" as a non-empty text; the event tokens, when given, are texts.
  static std::shared_ptr<KovrinAdjustSettings> LoadResource(rp::Resources& resources, const std::string& path,
                                                            std::string& error);
};

}  // namespace kovrin
