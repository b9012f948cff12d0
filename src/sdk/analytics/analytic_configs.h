#pragma once
// AnalyticConfigs: the analytics switches in force, read from the remote configuration
// when made and again each time a new configuration arrives. Any thread may read them.
#include <atomic>

#include "sdk/core/host/k_subscription.h"

namespace kovrin {

class KovrinConfig;

class AnalyticConfigs {
 public:
  explicit AnalyticConfigs(KovrinConfig& config);
  AnalyticConfigs(const AnalyticConfigs&) = delete;
  AnalyticConfigs& operator=(const AnalyticConfigs&) = delete;

  bool ShouldNotSendLogToServer() const { return shouldNotSend_; }
  bool ActionLogEnable() const { return actionLogEnable_; }
  void Refresh();

 private:
  KovrinConfig& config_;
  KSubscription onUpdate_;
  std::atomic<bool> shouldNotSend_{false};
  std::atomic<bool> actionLogEnable_{false};
};

}  // namespace kovrin
