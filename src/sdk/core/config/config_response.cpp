/*
 * Converts a configuration reply between JSON and typed fields, and splits its entries by whether
 * the reply names them as tested. FromJson and ToJson use the same four member names, so what
 * ToJson writes can be read back; a name changed in one must change in the other. TestingConfigs
 * and NonTestConfigs both go by abTestingFields, and between them cover each entry of configs.
 */
#include "sdk/core/config/config_response.h"

#include <algorithm>

namespace kovrin {

std::vector<std::pair<std::string, nlohmann::json>> ConfigResponse::TestingConfigs() const {
  std::vector<std::pair<std::string, nlohmann::json>> out;
  // Walks the list, not configs, so a name listed twice gives two pairs: fields b, a, b with both
  // present give b, a, b.
  for (const std::string& name : abTestingFields) {
    auto it = configs.find(name);
    if (it != configs.end()) out.emplace_back(name, *it);
  }
  return out;
}

nlohmann::json ConfigResponse::NonTestConfigs() const {
  // Starts as an object so that the result is {} and not null when every entry is under test.
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, value] : configs.items()) {
    if (std::find(abTestingFields.begin(), abTestingFields.end(), name) == abTestingFields.end()) out[name] = value;
  }
  return out;
}

nlohmann::json ConfigResponse::ToJson() const {
  nlohmann::json meta = nlohmann::json::object();
  for (const auto& [name, on] : campaignMeta) meta[name] = on;
  return {{"runningAbTesting", runningAbTesting},
          {"abTestingFields", abTestingFields},
          {"campaignMeta", meta},
          {"configs", configs}};
}

// `error` is written only on failure. Values read before a bad member are dropped with `out`, so
// the caller gets a whole response or nothing.
std::optional<ConfigResponse> ConfigResponse::FromJson(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "the reply is not a JSON object";
    return std::nullopt;
  }
  ConfigResponse out;
  auto member = [&](const char* name) -> const nlohmann::json* {
    auto it = json.find(name);
    // A JSON null counts as missing. The pointer leads into `json` and is valid only as long as
    // that is.
    return it == json.end() || it->is_null() ? nullptr : &*it;
  };
  if (const nlohmann::json* running = member("runningAbTesting")) {
    if (!running->is_string()) {
      error = "runningAbTesting is not a text";
      return std::nullopt;
    }
    out.runningAbTesting = running->get<std::string>();
  }
  if (const nlohmann::json* fields = member("abTestingFields")) {
    if (!fields->is_array()) {
      error = "abTestingFields is not a list";
      return std::nullopt;
    }
    for (const nlohmann::json& field : *fields) {
      if (!field.is_string()) {
        error = "abTestingFields holds something that is not a text";
        return std::nullopt;
      }
      out.abTestingFields.push_back(field.get<std::string>());
    }
  }
  if (const nlohmann::json* meta = member("campaignMeta")) {
    if (!meta->is_object()) {
      error = "campaignMeta is not an object";
      return std::nullopt;
    }
    for (const auto& [name, on] : meta->items()) {
      if (!on.is_boolean()) {
        error = "campaignMeta/" + name + " is not true or false";
        return std::nullopt;
      }
      out.campaignMeta[name] = on.get<bool>();
    }
  }
  if (const nlohmann::json* configs = member("configs")) {
    if (!configs->is_object()) {
      error = "configs is not an object";
      return std::nullopt;
    }
    out.configs = *configs;
  }
  return out;
}

}  // namespace kovrin
