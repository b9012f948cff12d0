#pragma once
// Connectivity: the per-engine network check. It starts as the desktop one, aimed at the
// event service of the run's settings ("eventServiceUrl"); tests install a fake that is
// online or offline as they say. Setting null restores the desktop one.
#include <memory>

#include "platform/connectivity/i_connectivity.h"

namespace rp {

class Engine;

class Connectivity {
 public:
  static constexpr const char* kServiceSetting = "eventServiceUrl";

  // The engine's check (the desktop one until another is set).
  static IConnectivity& Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IConnectivity> connectivity);

 private:
  std::shared_ptr<IConnectivity> connectivity_;
};

}  // namespace rp
