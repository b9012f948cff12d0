#pragma once
// DesktopAdvertisingId: a desktop has no advertising id, so it answers as a phone with ad
// tracking limited does (the all-zero id), unless the settings file gives one
// ("advertisingId"), to try what the publisher's records do with a known id.
#include <string>

#include "platform/advertising_id/i_advertising_id.h"

namespace rp {

class DesktopAdvertisingId : public IAdvertisingId {
 public:
  static constexpr const char* kSetting = "advertisingId";

  explicit DesktopAdvertisingId(std::string id) : id_(id.empty() ? std::string(kLimited) : std::move(id)) {}
  std::string GetAdvertisingId() override { return id_; }

 private:
  std::string id_;
};

}  // namespace rp
