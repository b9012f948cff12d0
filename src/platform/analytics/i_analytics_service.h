#pragma once
// IAnalyticsService: the analytics service the game's events go to: collection on or off,
// the user id and user properties, and named events with typed parameters. Events logged
// while collection is off are dropped. SetUserProperty may throw (the caller swallows it).
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/analytics_parameter.h"
#include "platform/platform_service.h"

namespace rp {

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The engine's analytics service: AnalyticsService::Of(engine).
using AnalyticsService = PlatformService<IAnalyticsService>;
template <>
std::shared_ptr<IAnalyticsService> PlatformService<IAnalyticsService>::MakeDesktop(Engine& engine);

}  // namespace rp
