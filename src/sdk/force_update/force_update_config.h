#pragma once
// ForceUpdateConfig: the update settings of the remote configuration, all empty unless it
// sets them: the store page to open and the minimum and target versions, per mobile
// platform (only the Android ones are read here).
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kovrin {

struct ForceUpdateConfig {
  std::string k_core_popupUpdate_url_store_android;
  std::string k_core_popupUpdate_url_store_ios;
  std::string k_core_popupUpdate_minVersion_android;
  std::string k_core_popupUpdate_minVersion_ios;
  std::string k_core_popupUpdate_targetVersion_android;
  std::string k_core_popupUpdate_targetVersion_ios;
};

// Reads the six texts by name; one that is not a text throws.
void from_json(const nlohmann::json& configs, ForceUpdateConfig& config);

}  // namespace kovrin
