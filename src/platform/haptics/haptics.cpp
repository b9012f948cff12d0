/*
 * Hands out the engine's haptics and builds the desktop one when the slot is empty, be it on first
 * use or after Set stored null.
 */
#include "platform/haptics/haptics.h"

#include "engine/engine.h"
#include "platform/haptics/desktop_haptics.h"

namespace rp {

IHaptics& Haptics::Of(Engine& engine) {
  Haptics& service = engine.Service<Haptics>();
  if (!service.haptics_) service.haptics_ = std::make_shared<DesktopHaptics>();
  return *service.haptics_;
}

void Haptics::Set(Engine& engine, std::shared_ptr<IHaptics> haptics) { engine.Service<Haptics>().haptics_ = std::move(haptics); }

}  // namespace rp
