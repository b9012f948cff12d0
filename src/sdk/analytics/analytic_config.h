#pragma once
// AnalyticConfig: the analytics switches of the remote configuration, both off unless it
// sets them: "kCoreAnalyticShouldNotSendLogToServer" silences single-message sends (batches
// still go), "kCoreAnalyticActionLogEnable" lets action logs into the queue.
#include <nlohmann/json_fwd.hpp>

namespace kovrin {

struct AnalyticConfig {
  bool kCoreAnalyticShouldNotSendLogToServer = false;
  bool kCoreAnalyticActionLogEnable = false;
};

// Reads the two switches by name; a switch that is not true or false throws.
void from_json(const nlohmann::json& configs, AnalyticConfig& config);

}  // namespace kovrin
