#pragma once
// BaseKovrinLog: a typed analytics message: the common header plus the fields of its kind.
// Send wraps it (its JSON is fixed at that moment) and queues it for the next batch.
#include <algorithm>
#include <memory>
#include <string>

#include "sdk/analytics/basic_log.h"

namespace kovrin {

class DataWrapper;

class BaseKovrinLog : public BasicLog {
 public:
  // When it was made, Unix milliseconds.
  int64_t CreatedTime() const { return clientCreateDate; }
  // The event name the service files it under ("k_sdk_level_data").
  virtual std::string Event() const = 0;
  // Queues the message for the event service.
  virtual void Send();
  // The message's JSON: the header, then the kind's own fields.
  nlohmann::ordered_json ToJson() const;
  // The message in its wrapper, as it is queued and sent.
  std::shared_ptr<const DataWrapper> Wrap() const;

  // The value, or 0 when it is negative.
  template <class T>
  static T CheckNumberNonNegative(T value) {
    return std::max(value, T(0));
  }

 protected:
  using BasicLog::BasicLog;
  virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
};

}  // namespace kovrin
