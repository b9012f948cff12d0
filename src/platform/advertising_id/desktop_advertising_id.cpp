/*
 * Makes the desktop's advertising id service, reading the setting once, at creation; an empty text
 * falls back to kLimited.
 */
#include "platform/advertising_id/desktop_advertising_id.h"

#include "engine/engine.h"
#include "engine/settings.h"

namespace rp {

template <>
std::shared_ptr<IAdvertisingId> PlatformService<IAdvertisingId>::MakeDesktop(Engine& engine) {
  return std::make_shared<DesktopAdvertisingId>(engine.settings().GetText(DesktopAdvertisingId::kSetting));
}

}  // namespace rp
