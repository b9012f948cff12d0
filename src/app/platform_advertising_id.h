#pragma once
// PlatformAdvertisingId: the publisher SDK's advertising-id service served by the
// platform's advertising id (on the desktop, the all-zero id of a device with ad tracking
// limited, unless the settings name one).
#include "platform/advertising_id/i_advertising_id.h"
#include "sdk/core/startup/i_advertising_id_service.h"

namespace rp {

class PlatformAdvertisingId : public kovrin::IAdvertisingIdService {
 public:
  // `service` must outlive this.
  explicit PlatformAdvertisingId(IAdvertisingId& service) : service_(service) {}
  std::string FetchAdvertisingId() override { return service_.GetAdvertisingId(); }

 private:
  IAdvertisingId& service_;
};

}  // namespace rp
