/*
 * Answers the dependency check with Available through an unscaled delayed call of zero seconds, so
 * done does not run inside CheckAndFixDependenciesAsync; the call is tied to life_.
 */
#include "platform/analytics/desktop_service_dependencies.h"

#include "engine/engine.h"
#include "engine/tween.h"

namespace rp {

template <>
std::shared_ptr<IServiceDependencies> PlatformService<IServiceDependencies>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopServiceDependencies>(engine);
}

void DesktopServiceDependencies::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  engine_.tweens().DelayedCall(0, [done = std::move(done)] { done(DependencyStatus::Available); }, &life_).SetUnscaled();
}

}  // namespace rp
