#pragma once
// NotificationPermission: the per-engine notification permission. It starts as the desktop
// one; tests install a fake. Setting null restores the desktop one.
#include <memory>

#include "platform/notifications/i_notification_permission.h"

namespace rp {

class Engine;

class NotificationPermission {
 public:
  static INotificationPermission& Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<INotificationPermission> permission);

 private:
  std::shared_ptr<INotificationPermission> permission_;
};

}  // namespace rp
