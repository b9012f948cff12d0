#pragma once
// ActionLogChain: the process-wide chain of action logs: a session GUID made on first use,
// the last action ("GameStart" at first) and when it happened (the session start at
// first). Its first use also registers the game-continue and game-stop action logs.
#include <cstdint>
#include <mutex>
#include <string>

#include "sdk/core/host/k_subscription.h"

namespace kovrin {

class KAnalytics;

class ActionLogChain {
 public:
  struct Step {
    std::string sessionGuid;
    std::string from;
    int seconds = 0;
  };
  // Moves the chain on to `actionName` and tells where it came from.
  Step Next(KAnalytics& analytics, const std::string& actionName);

 private:
  void RegisterHandlers(KAnalytics& analytics);

  std::mutex mutex_;
  KSubscription onContinue_, onStop_;
  std::string sessionGuid_;
  std::string lastAction_ = "GameStart";
  int64_t lastActionTime_ = -1;
};

}  // namespace kovrin
