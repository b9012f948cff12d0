#pragma once
// IAdvertisingId: the device's advertising id. A device whose player limited ad tracking
// gives the all-zero id; a failing service may throw.
#include <memory>
#include <string>

#include "platform/platform_service.h"

namespace rp {

class IAdvertisingId {
 public:
  static constexpr const char* kLimited = "00000000-0000-0000-0000-000000000000";

  virtual ~IAdvertisingId() = default;
  virtual std::string GetAdvertisingId() = 0;
};

// The engine's advertising id: AdvertisingId::Of(engine).
using AdvertisingId = PlatformService<IAdvertisingId>;
template <>
std::shared_ptr<IAdvertisingId> PlatformService<IAdvertisingId>::MakeDesktop(Engine& engine);

}  // namespace rp
