#pragma once
// DesktopNotificationPermission: a desktop has no permission dialog, so the choice is kept
// in the preference store ("NOTIFICATION_PERMISSION": 1 granted, 0 refused). Asking answers
// at once with the stored choice; the first request, with nothing stored, grants it (a
// desktop posts notifications freely) and stores that.
#include "platform/notifications/i_notification_permission.h"

namespace rp {

class Prefs;

class DesktopNotificationPermission : public INotificationPermission {
 public:
  static constexpr const char* kKey = "NOTIFICATION_PERMISSION";

  // `prefs` must outlive this.
  explicit DesktopNotificationPermission(Prefs& prefs) : prefs_(prefs) {}

  // True only once granted (nothing stored: not yet asked).
  bool IsGranted() override;
  void Request(std::function<void(bool _granted)> answered) override;

 private:
  Prefs& prefs_;
};

}  // namespace rp
