#pragma once
// BasicLog: the common header of every analytics message, filled in full when the message
// is made: player, device, A/B and attribution facts, the creation time and a per-kind
// sequence number (apiId, counted across launches under the kind's class name + "app_id").
// JSON member names are the field names, with "$" on the sort keys and "$$" on the
// distribution key, as the event service reads them.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/core/startup/i_k_attribution.h"

namespace kovrin {

class KAnalytics;

class BasicLog {
 public:
  static constexpr const char* kSdkVersion = "2.3.0";

  virtual ~BasicLog() = default;

  // Header fields, in their order.
  std::string uuid;
  std::string appVersion;
  std::string abTestingValue;
  std::string abTestingVariable;
  std::string accountId;
  std::string installVersion;
  std::string installDay;
  int retentionDay = 0;
  std::string deviceId;
  std::string gameId;
  std::string gameName;
  std::string platform;
  int level = 0;
  std::string sdkVersion = kSdkVersion;
  int64_t clientCreateDate = 0;
  int inAppCount = 0;
  int adCount = 0;
  int apiId = 0;
  std::optional<std::string> advertisingId;
  std::optional<std::string> idFv;
  std::string deviceOs;
  std::string deviceName;
  std::string deviceModel;
  int screenWidth = 0;
  int screenHeight = 0;
  float screenDpi = 0;
  std::string deviceGpu;
  std::string deviceCpu;
  std::string language;
  AttributionData attribution;

 protected:
  // Fills the header; `className` names the message kind ("KLevelLog").
  BasicLog(KAnalytics& analytics, const std::string& className);
  // The header's JSON members.
  void WriteHeader(nlohmann::ordered_json& out) const;

  KAnalytics& analytics_;
};

}  // namespace kovrin
