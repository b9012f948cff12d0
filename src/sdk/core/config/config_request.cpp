/*
 * Writes the configuration request as compact JSON, with its top-level keys in the order they are
 * added here.
 */
#include "sdk/core/config/config_request.h"

namespace kovrin {

std::string ConfigRequest::ToJson() const {
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["runningAbTesting"] = runningAbTesting;
  body["packageName"] = packageName;
  // Dumping and parsing again turns the value into the ordered JSON type this body is built from.
  body["abTestingConfigs"] = nlohmann::ordered_json::parse(abTestingConfigs.dump());
  body["campaignMeta"] = nlohmann::ordered_json::parse(campaignMeta.dump());
  body["properties"] = properties;
  // Invalid UTF-8 that reaches this dump is replaced rather than making it throw.
  return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace kovrin
