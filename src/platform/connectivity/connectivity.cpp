/*
 * Hands out the engine's network check, building the desktop one when none is set. The reference
 * from Of is owned by connectivity_, so take it afresh after Set, which may release the old check.
 */
#include "platform/connectivity/connectivity.h"

#include "engine/engine.h"
#include "platform/connectivity/desktop_connectivity.h"

namespace rp {

IConnectivity& Connectivity::Of(Engine& engine) {
  Connectivity& service = engine.Service<Connectivity>();
  if (!service.connectivity_)
    service.connectivity_ = std::make_shared<DesktopConnectivity>(engine.settings().GetText(kServiceSetting));
  return *service.connectivity_;
}

void Connectivity::Set(Engine& engine, std::shared_ptr<IConnectivity> connectivity) {
  engine.Service<Connectivity>().connectivity_ = std::move(connectivity);
}

}  // namespace rp
