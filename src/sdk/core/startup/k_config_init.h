#pragma once
// KConfigInit: the start-up step that requests the remote configuration. It schedules the
// request as a worker action and waits, a frame at a time, until the action is done, has
// failed, or a deadline (the request's time-out and a margin, on the monotonic clock) has
// passed; so start-up always goes on, whatever the gateway does.
#include <chrono>

#include "sdk/core/startup/i_k_init.h"

namespace kovrin {

class KActionScheduler;
class KClock;
class KovrinConfig;

class KConfigInit : public IKInit {
 public:
  static constexpr std::chrono::seconds kDeadline{110};

  KConfigInit(KActionScheduler& scheduler, KovrinConfig& config) : scheduler_(scheduler), config_(config) {}
  SeqRoutine Init() override;

 private:
  KActionScheduler& scheduler_;
  KovrinConfig& config_;
};

}  // namespace kovrin
