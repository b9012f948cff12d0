#pragma once
// IServiceDependencies: the one check, made at start-up, of what the analytics, crash,
// messaging and remote-config services need on the device (and its fix when it can be
// fixed). The answer comes later, on the main thread.
#include <functional>
#include <memory>

#include "platform/analytics/dependency_status.h"
#include "platform/platform_service.h"

namespace rp {

class IServiceDependencies {
 public:
  virtual ~IServiceDependencies() = default;
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
};

// The engine's check: ServiceDependencies::Of(engine).
using ServiceDependencies = PlatformService<IServiceDependencies>;
template <>
std::shared_ptr<IServiceDependencies> PlatformService<IServiceDependencies>::MakeDesktop(Engine& engine);

}  // namespace rp
