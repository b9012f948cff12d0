/*
 * Fills the config through nlohmann's from_json hook: an absent key leaves the field as it was,
 * while a null counts as present and throws.
 */
#include "sdk/analytics/analytic_config.h"

#include <nlohmann/json.hpp>

namespace kovrin {

void from_json(const nlohmann::json& configs, AnalyticConfig& config) {
  auto read = [&](const char* name, bool& field) {
    auto it = configs.find(name);
    if (it != configs.end()) field = it->get<bool>();
  };
  read("kCoreAnalyticShouldNotSendLogToServer", config.kCoreAnalyticShouldNotSendLogToServer);
  read("kCoreAnalyticActionLogEnable", config.kCoreAnalyticActionLogEnable);
}

}  // namespace kovrin
