#pragma once
// ConfigRequest: what the SDK asks the A/B gateway: the running test, the package, the
// testing entries and campaign flags of the last stored reply, and the player's
// properties (device, install, level, ad counts, retention and every self-defined one).
#include <string>

#include <nlohmann/json.hpp>

namespace kovrin {

struct ConfigRequest {
  std::string runningAbTesting;
  std::string packageName;
  nlohmann::json abTestingConfigs = nlohmann::json::object();
  nlohmann::json campaignMeta = nlohmann::json::object();
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();

  std::string ToJson() const;
};

}  // namespace kovrin
