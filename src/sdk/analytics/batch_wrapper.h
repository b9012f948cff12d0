#pragma once
// BatchWrapper: several wrapped messages in one request to the batch endpoint. Its body
// is a JSON array of texts, each the JSON of one DataWrapper (so each message is encoded
// twice, as the event service expects). Sending it: a 2xx reply means sent (an empty one
// too), with an error line for every message the service lists as refused; 408, 429, 5xx,
// other statuses below 400 and no reply at all are worth another try; any other 4xx is a
// refusal of the whole batch, logged and dropped, so it is not resent for ever.
#include <memory>
#include <vector>

#include "sdk/analytics/data_wrapper.h"

namespace kovrin {

class BatchWrapper : public LogWrapper {
 public:
  static constexpr const char* kPath = "/batch/event-log-v2";

  BatchWrapper(KAnalytics& analytics, const std::vector<std::shared_ptr<const DataWrapper>>& wrappers);

  std::string URL() const override { return url_; }
  SendOutcome Send(KAnalytics& analytics) const override;
  size_t size() const { return size_; }

 protected:
  std::string Body() const override { return data; }
  void ValidateResponse(const std::string& response) const override;

 private:
  std::string url_;
  size_t size_ = 0;
};

}  // namespace kovrin
