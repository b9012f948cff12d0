#pragma once
// KActionLog: one move of the player from one action to the next ("k_sdk_action_data"):
// the previous action, this one, the seconds between them and the session. The chain
// (session GUID, last action, its time) lives in the analytics service for the whole
// process and starts at "GameStart". The first action log also makes every later game
// continue send a "GameContinue" action log and every game stop send a "GameStop" one at
// once. Action logs reach the queue only when the remote switch allows it.
#include <string>

#include "sdk/analytics/base_kovrin_log.h"

namespace kovrin {

class KActionLog : public BaseKovrinLog {
 public:
  KActionLog(KAnalytics& analytics, const std::string& actionName);

  std::string Event() const override { return "k_sdk_action_data"; }
  void Send() override;

  std::string aFrom, aTo;
  int aTime = 0;  // seconds since the previous action
  int sessionId = 0;
  std::string sessionUid;

 protected:
  void WriteFields(nlohmann::ordered_json& out) const override;
};

}  // namespace kovrin
