/*
 * Mirrors the two switches into atomics so that readers need no lock; each is stored on its own,
 * so during a Refresh a reader may see one new and one old.
 */
#include "sdk/analytics/analytic_configs.h"

#include "sdk/analytics/analytic_config.h"
#include "sdk/core/config/kovrin_config.h"

namespace kovrin {

AnalyticConfigs::AnalyticConfigs(KovrinConfig& config) : config_(config) {
  Refresh();
  onUpdate_ = config_.OnUpdateFromNet.Subscribe([this] { Refresh(); });
}

void AnalyticConfigs::Refresh() {
  std::shared_ptr<const AnalyticConfig> current = config_.Instance<AnalyticConfig>();
  shouldNotSend_ = current->kCoreAnalyticShouldNotSendLogToServer;
  actionLogEnable_ = current->kCoreAnalyticActionLogEnable;
}

}  // namespace kovrin
