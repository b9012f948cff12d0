#pragma once
// The publisher-record stand-in used until the publisher SDK is attached: each record
// becomes one debug-log line.
#include "core/flow/i_publisher_log.h"

namespace rp {

class DefaultPublisherLog : public IPublisherLog {
 public:
  // `publisher ad record: type Interstitial, place "doneStep", level 2`
  void SendAdLog(AdLogType type, const std::string& adWhere, int level) override;
};

}  // namespace rp
