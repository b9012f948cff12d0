#pragma once
// PlayTimeCheckService: how long the game is in the foreground. The session starts when
// the SDK's services start (Unix seconds, kept for the whole process); each foreground
// stretch is measured on the monotonic clock. At every game stop the stretch just ended is
// sent at once as a session log ("USER_TOTAL_TIME"); at every continue a new one begins.
#include <atomic>
#include <cstdint>

#include "sdk/core/host/k_subscription.h"

namespace kovrin {

class KAnalytics;

class PlayTimeCheckService {
 public:
  static constexpr const char* kGameMode = "USER_TOTAL_TIME";

  explicit PlayTimeCheckService(KAnalytics& analytics) : analytics_(analytics) {}
  void Start();
  int64_t SessionStartTime() const { return sessionStartTime_; }

 private:
  KAnalytics& analytics_;
  KSubscription onStop_, onContinue_;
  std::atomic<int64_t> sessionStartTime_{0};    // Unix seconds
  std::atomic<int64_t> foregroundStartNanos_{0};  // monotonic
};

}  // namespace kovrin
