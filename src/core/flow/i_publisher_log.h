#pragma once
// IPublisherLog: the publisher's structured ad record sent from the makeover flow. The
// publisher SDK fills this in; until then the record goes to the debug log.
#include <cstdint>
#include <string>

namespace rp {

// The ad kinds the publisher's records know (numbers as the publisher stores them).
enum class AdLogType : int32_t { Banner = 0, Interstitial = 1, Reward = 2, AppOpen = 3 };

class IPublisherLog {
 public:
  virtual ~IPublisherLog() = default;
  // One ad record: its kind, where in the game it happened ("doneStep") and the level.
  virtual void SendAdLog(AdLogType type, const std::string& adWhere, int level) = 0;
};

}  // namespace rp
