/*
 * Requests the platform's notification permission, after checking that it hasn't been granted
 * already.
 */
#include "ui/popups/noti_permission.h"

#include "platform/notifications/notification_permission.h"

namespace rp {

void NotiPermission::RequestPermissionNotification() {
  INotificationPermission& permission = NotificationPermission::Of(engine());
  if (!permission.IsGranted()) permission.Request({});
}

}  // namespace rp
