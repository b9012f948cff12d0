/*
 * Reads the service's reply leniently: only a text that is not a JSON object is turned down, while
 * missing or oddly typed members keep their defaults.
 */
#include "sdk/analytics/batch_process_response.h"

#include <nlohmann/json.hpp>

namespace kovrin {

std::optional<BatchProcessResponse> BatchProcessResponse::Parse(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in nullopt below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  BatchProcessResponse out;
  auto count = [&](const char* name, int& field) {
    auto it = json.find(name);
    if (it != json.end() && it->is_number_integer()) field = it->get<int>();
  };
  count("successCount", out.successCount);
  count("failCount", out.failCount);
  auto errors = json.find("errors");
  if (errors != json.end() && errors->is_array()) {
    for (const nlohmann::json& error : *errors) {
      if (!error.is_object()) continue;
      MessageProcessErrorInfo info;
      auto text = [&](const char* name, std::string& field) {
        auto it = error.find(name);
        // A value that is not a string is kept as its JSON text, so an object under "data" can
        // still be logged.
        if (it != error.end()) field = it->is_string() ? it->get<std::string>() : it->dump();
      };
      text("exception", info.exception);
      text("data", info.data);
      out.errors.push_back(std::move(info));
    }
  }
  return out;
}

}  // namespace kovrin
