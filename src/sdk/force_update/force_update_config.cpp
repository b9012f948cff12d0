/*
 * Fills the update settings from the configuration's JSON object, matching each field to the key
 * of the same name. nlohmann::json finds from_json by argument-dependent lookup, so it must stay
 * in the namespace of ForceUpdateConfig.
 */
#include "sdk/force_update/force_update_config.h"

#include <nlohmann/json.hpp>

namespace kovrin {

void from_json(const nlohmann::json& configs, ForceUpdateConfig& config) {
  auto read = [&](const char* name, std::string& field) {
    auto it = configs.find(name);
    // A missing key leaves the field as it was, empty in a fresh config. A key that is present but
    // null is not missing: get throws on it.
    if (it != configs.end()) field = it->get<std::string>();
  };
  read("k_core_popupUpdate_url_store_android", config.k_core_popupUpdate_url_store_android);
  read("k_core_popupUpdate_url_store_ios", config.k_core_popupUpdate_url_store_ios);
  read("k_core_popupUpdate_minVersion_android", config.k_core_popupUpdate_minVersion_android);
  read("k_core_popupUpdate_minVersion_ios", config.k_core_popupUpdate_minVersion_ios);
  read("k_core_popupUpdate_targetVersion_android", config.k_core_popupUpdate_targetVersion_android);
  read("k_core_popupUpdate_targetVersion_ios", config.k_core_popupUpdate_targetVersion_ios);
}

}  // namespace kovrin
