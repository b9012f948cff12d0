#pragma once
// IAdvertisingIdService: the device's advertising id, as the platform gives it. It may
// throw; a device with ad tracking limited gives the all-zero id, which the SDK treats as
// unknown.
#include <string>

namespace kovrin {

class IAdvertisingIdService {
 public:
  virtual ~IAdvertisingIdService() = default;
  virtual std::string FetchAdvertisingId() = 0;
};

}  // namespace kovrin
