/*
 * Answers a subscription with a log line alone: both callbacks are left unnamed and dropped, so a
 * caller must not wait for them.
 */
#include "platform/messaging/desktop_messaging.h"

#include "engine/log.h"

namespace rp {

template <>
std::shared_ptr<IMessagingService> PlatformService<IMessagingService>::MakeDesktop(Engine&) {
  return std::make_shared<DesktopMessaging>();
}

void DesktopMessaging::Subscribe(std::function<void(const std::string&)>, std::function<void(const PushMessage&)>) {
  Log().info("messaging: no push service on the desktop; no registration token will come");
}

}  // namespace rp
