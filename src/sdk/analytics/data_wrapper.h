#pragma once
// DataWrapper: one message as the event service takes it: its JSON text (`data`, fixed
// when wrapped), when it was made, its event name, the package and the platform. Its own
// JSON ({"data","clientSendTime","event","packageName","platform","URL"}) is what a single
// send posts, what a batch carries and what is saved when the game stops. Immutable once
// made; the queue holds it by shared pointer, and that pointer is its identity.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/analytics/log_wrapper.h"

namespace kovrin {

class BaseKovrinLog;

class DataWrapper : public LogWrapper {
 public:
  static constexpr const char* kPath = "/event-log-v2";
  // The reply of a single send that means it arrived.
  static constexpr const char* kSuccessText = "Request processed successfully.";

  static std::shared_ptr<const DataWrapper> Of(KAnalytics& analytics, const BaseKovrinLog& message);
  // Reads a saved wrapper; nothing when it is not one.
  static std::shared_ptr<const DataWrapper> FromJson(const nlohmann::json& json);

  int64_t clientSendTime = 0;
  std::string event;
  std::string packageName;
  std::string platform;
  std::string url;

  std::string URL() const override { return url; }
  nlohmann::ordered_json ToJson() const;
  // The text of ToJson, made once when the wrapper is made (batches reuse it).
  const std::string& Text() const { return text_; }

 protected:
  std::string Body() const override { return text_; }
  void ValidateResponse(const std::string& response) const override;

 private:
  void Seal() { text_ = ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); }
  std::string text_;
};

}  // namespace kovrin
