#pragma once
// IAttributionService: the install-attribution service. Started once with the app's token;
// it calls back on the main thread whenever the install's attribution changes (the first
// one included), knows the device's id once the service has given one (unknown on a first
// launch until then), and takes reports of ad revenue.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/attribution/attribution_record.h"
#include "platform/platform_service.h"

namespace rp {

struct AttributionConfig {
  std::string appToken;
  std::string environment = "production";
  bool suppressLog = false;
  bool sendInBackground = false;
  std::function<void(const AttributionRecord&)> onAttributionChanged;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  virtual void Start(AttributionConfig config) = 0;
  // The service's id of this device; nothing while it is not known yet.
  virtual std::optional<std::string> Adid() const = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

// The engine's attribution service: AttributionService::Of(engine).
using AttributionService = PlatformService<IAttributionService>;
template <>
std::shared_ptr<IAttributionService> PlatformService<IAttributionService>::MakeDesktop(Engine& engine);

}  // namespace rp
