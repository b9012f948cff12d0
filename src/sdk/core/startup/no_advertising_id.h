#pragma once
// NoAdvertisingId: the advertising-id service of a device that has none to give (the
// desktop): it answers the all-zero id, as a phone with ad tracking limited does.
#include "sdk/core/startup/i_advertising_id_service.h"

namespace kovrin {

class NoAdvertisingId : public IAdvertisingIdService {
 public:
  std::string FetchAdvertisingId() override { return "00000000-0000-0000-0000-000000000000"; }
};

}  // namespace kovrin
