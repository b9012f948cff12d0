#pragma once
// DesktopServiceDependencies: the desktop backends need nothing from the machine, so the
// check answers Available, one frame later, as a real check would not answer at once.
#include "engine/ref.h"
#include "platform/analytics/i_service_dependencies.h"

namespace rp {

class Engine;

class DesktopServiceDependencies : public IServiceDependencies {
 public:
  explicit DesktopServiceDependencies(Engine& engine) : engine_(engine) {}
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;

 private:
  Engine& engine_;
  LifeToken life_;
};

}  // namespace rp
