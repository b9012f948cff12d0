/*
 * Thin calls into nlohmann::json: indent -1 keeps the text on one line, and parse errors reach the
 * caller.
 */
#include "sdk/core/data/json_util.h"

namespace kovrin {

std::string JsonUtil::ToJson(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json JsonUtil::Parse(std::string_view text) { return nlohmann::json::parse(text.begin(), text.end()); }

}  // namespace kovrin
