/*
 * Turns the settings JSON into a settings object. The first problem found stops the load with a
 * null result, and the checks made here put the file name in the error.
 */
#include "sdk/attribution/kovrin_adjust_settings.h"

#include "engine/resources.h"

namespace kovrin {

std::shared_ptr<KovrinAdjustSettings> KovrinAdjustSettings::LoadResource(rp::Resources& resources,
                                                                         const std::string& path, std::string& error) {
  std::optional<nlohmann::json> json = resources.LoadJson(path, error);
  if (!json) return nullptr;
  const std::string file = resources.DisplayName(path);
  if (!json->is_object()) {
    error = file + ": an object of settings is needed";
    return nullptr;
  }
  auto settings = std::make_shared<KovrinAdjustSettings>();
  // Each key is paired with the member it fills. An absent key leaves its member empty and other
  // keys are ignored, while a present null or number is refused.
  for (auto [key, field] : {std::pair<const char*, std::string*>{"appToken", &settings->appToken},
                            {"eventInterstitialShowToken", &settings->eventInterstitialShowToken},
                            {"eventInterstitialDisplayedToken", &settings->eventInterstitialDisplayedToken},
                            {"eventRewardedShowToken", &settings->eventRewardedShowToken},
                            {"eventRewardedDisplayedToken", &settings->eventRewardedDisplayedToken}}) {
    auto it = json->find(key);
    if (it == json->end()) continue;
    if (!it->is_string()) {
      error = file + ": /" + key + ": a text is needed";
      return nullptr;
    }
    *field = it->get<std::string>();
  }
  // Catches both an absent appToken and an empty one, as either leaves the member empty.
  if (settings->appToken.empty()) {
    error = file + ": /appToken: the app token is needed";
    return nullptr;
  }
  return settings;
}

}  // namespace kovrin
