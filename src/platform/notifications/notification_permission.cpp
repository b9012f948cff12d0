/*
 * Keeps one permission object per engine and builds the desktop one on demand.
 */
#include "platform/notifications/notification_permission.h"

#include "engine/engine.h"
#include "platform/notifications/desktop_notification_permission.h"

namespace rp {

INotificationPermission& NotificationPermission::Of(Engine& engine) {
  NotificationPermission& service = engine.Service<NotificationPermission>();
  // True at the first use and again after a null Set. A reference returned earlier should not be
  // kept across a Set.
  if (!service.permission_) service.permission_ = std::make_shared<DesktopNotificationPermission>(engine.prefs());
  return *service.permission_;
}

void NotificationPermission::Set(Engine& engine, std::shared_ptr<INotificationPermission> permission) {
  engine.Service<NotificationPermission>().permission_ = std::move(permission);
}

}  // namespace rp
