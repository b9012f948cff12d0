#pragma once
// ConfigResponse: the A/B gateway's answer, also what the SDK stores of it. Missing
// members read as empty; a member of the wrong kind makes the whole reply unreadable.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace kovrin {

struct ConfigResponse {
  std::string runningAbTesting;
  std::vector<std::string> abTestingFields;
  std::map<std::string, bool> campaignMeta;
  nlohmann::json configs = nlohmann::json::object();  // key to any JSON value

  // The entries of `configs` named in `abTestingFields`, in that list's order (names
  // that `configs` lacks are skipped).
  std::vector<std::pair<std::string, nlohmann::json>> TestingConfigs() const;
  // The other entries of `configs`.
  nlohmann::json NonTestConfigs() const;

  nlohmann::json ToJson() const;
  // Reads a reply; nothing (with `error` set) when it is not an object or a member has the
  // wrong kind.
  static std::optional<ConfigResponse> FromJson(const nlohmann::json& json, std::string& error);
};

}  // namespace kovrin
