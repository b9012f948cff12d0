#pragma once
// DesktopMessaging: a desktop has no push service. Subscribing says so in the log, and no
// token or message ever comes (no made-up token either).
#include "platform/messaging/i_messaging_service.h"

namespace rp {

class DesktopMessaging : public IMessagingService {
 public:
  void Subscribe(std::function<void(const std::string& token)> onTokenReceived,
                 std::function<void(const PushMessage&)> onMessageReceived) override;
};

}  // namespace rp
