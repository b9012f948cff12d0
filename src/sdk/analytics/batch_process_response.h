#pragma once
// BatchProcessResponse: the event service's account of a batch: how many messages it took
// and, for each it refused, the message and why.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kovrin {

struct MessageProcessErrorInfo {
  std::string exception;
  std::string data;
};

struct BatchProcessResponse {
  int successCount = 0;
  int failCount = 0;
  std::vector<MessageProcessErrorInfo> errors;

  // Reads a reply; nothing when it is not such an account.
  static std::optional<BatchProcessResponse> Parse(const std::string& text);
};

}  // namespace kovrin
