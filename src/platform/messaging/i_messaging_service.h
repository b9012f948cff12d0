#pragma once
// IMessagingService: push messages. Once subscribed, the service calls back with each new
// registration token and each message received (both on the main thread). A device
// without a push service never calls back.
#include <functional>
#include <memory>
#include <string>

#include "platform/platform_service.h"

namespace rp {

struct PushMessage {
  std::string from;  // the sender
  std::string messageId;
};

class IMessagingService {
 public:
  virtual ~IMessagingService() = default;
  virtual void Subscribe(std::function<void(const std::string& token)> onTokenReceived,
                         std::function<void(const PushMessage&)> onMessageReceived) = 0;
};

// The engine's messaging: Messaging::Of(engine).
using Messaging = PlatformService<IMessagingService>;
template <>
std::shared_ptr<IMessagingService> PlatformService<IMessagingService>::MakeDesktop(Engine& engine);

}  // namespace rp
