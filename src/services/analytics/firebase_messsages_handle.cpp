/*
 * Keeps the dependency result and, only when it is Available, subscribes two callbacks that do
 * nothing but write to the debug log.
 */
#include "services/analytics/firebase_messsages_handle.h"

#include "engine/log.h"
#include "platform/messaging/i_messaging_service.h"

namespace rp {

std::string FirebaseMesssagesHandle::Masked(const std::string& token) {
  return "(a token of " + std::to_string(token.size()) + " characters, not shown)";
}

void FirebaseMesssagesHandle::InitSdkFirebase(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) return;
  // Neither callback captures the component, so both can run without it.
  Messaging::Of(engine()).Subscribe(
      [](const std::string& token) { Log().debug("Received Registration Token: {}", Masked(token)); },
      [](const PushMessage& message) { Log().debug("Received a new message from: {}", message.from); });
}

}  // namespace rp
