#pragma once
// INotificationPermission: the device's permission to post notifications, as the game asks
// for it. Request asks the player (where the device asks at all) and tells `answered` the
// outcome, now or later.
#include <functional>

namespace rp {

class INotificationPermission {
 public:
  virtual ~INotificationPermission() = default;
  virtual bool IsGranted() = 0;
  virtual void Request(std::function<void(bool _granted)> answered) = 0;
};

}  // namespace rp
