#pragma once
// SdkSettings: what the game's settings file says about the SDK's servers. Both are base
// addresses (ServiceUrl rules); empty leaves that service off, so logs stay queued and
// saved and the remote configuration keeps its stored values.
#include <string>

namespace kovrin {

struct SdkSettings {
  std::string eventServiceUrl;   // "eventServiceUrl": the event service ("/event-log-v2" and "/batch/event-log-v2")
  std::string configGatewayUrl;  // "configGatewayUrl": the A/B configuration gateway
};

}  // namespace kovrin
