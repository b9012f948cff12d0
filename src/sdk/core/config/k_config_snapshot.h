#pragma once
// KConfigSnapshot: one stored configuration response with what is derived from it,
// computed once and never changed afterwards, so any thread may read it while a new
// response is being fetched.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/config/config_response.h"

namespace kovrin {

struct KConfigSnapshot {
  explicit KConfigSnapshot(ConfigResponse response);

  ConfigResponse response;
  std::vector<std::pair<std::string, nlohmann::json>> testingConfigs;
  nlohmann::json nonTestConfigs;
  // Each testing entry as key ":" value, joined with "_" ("a:1_b:x"; "" for none).
  std::string abTestingString;

  // A configuration value as invariant text: a text as it is, a number in its shortest
  // form, True or False, null as nothing, anything else as its JSON.
  static std::string InvariantText(const nlohmann::json& value);
};

}  // namespace kovrin
