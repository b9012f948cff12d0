/*
 * Computes all that is derived from a response in the constructor, using InvariantText for the
 * values in the joined text.
 */
#include "sdk/core/config/k_config_snapshot.h"

#include "sdk/core/data/json_util.h"

namespace kovrin {

std::string KConfigSnapshot::InvariantText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return {};
  return JsonUtil::ToJson(value);
}

// Members are initialised in the order the struct declares them, so `response` must stay declared
// before the two computed from it.
KConfigSnapshot::KConfigSnapshot(ConfigResponse responseIn)
    : response(std::move(responseIn)),
      testingConfigs(response.TestingConfigs()),
      nonTestConfigs(response.NonTestConfigs()) {
  // Entries a = true and b = null build "a:True_b:_"; dropping the last character leaves
  // "a:True_b:".
  for (const auto& [key, value] : testingConfigs) abTestingString += key + ":" + InvariantText(value) + "_";
  if (!abTestingString.empty()) abTestingString.pop_back();
}

}  // namespace kovrin
