/*
 * Keeps the permission as a number in the preference store and answers inside the call.
 */
#include "platform/notifications/desktop_notification_permission.h"

#include "engine/log.h"
#include "engine/prefs.h"

namespace rp {

bool DesktopNotificationPermission::IsGranted() { return prefs_.GetInt(kKey, 0) == 1; }

void DesktopNotificationPermission::Request(std::function<void(bool _granted)> answered) {
  // Tests for the key, not its value, so a stored 0 stays a refusal.
  if (!prefs_.HasKey(kKey)) {
    prefs_.SetInt(kKey, 1);
    prefs_.Save();
  }
  const bool granted = IsGranted();
  Log().info("notification permission {}", granted ? "granted" : "refused");
  if (answered) answered(granted);
}

}  // namespace rp
