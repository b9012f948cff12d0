#include "core/events/rx_manager.h"

namespace rp {

RxChannels& RxManager::Channels() {
  if (Engine* engine = Engine::Current()) return engine->Service<RxChannels>();
  // Code run while no engine is alive (a teardown path) publishes into a set nobody
  // belonging to a scene listens to, instead of crashing.
  static RxChannels detached;
  return detached;
}

}  // namespace rp
