/*
 * Keeps the latest handle to wake as a service of its engine, and opens analytics once the
 * dependency check reports success. The order is collection on, then the ready flag, then the user
 * id.
 */
#include "services/analytics/firebase_analytic_handle.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "platform/analytics/i_analytics_service.h"

namespace rp {

namespace {

struct LastWoken {
  Ref<FirebaseAnalyticHandle> handle;
};

}  // namespace

FirebaseAnalyticHandle* FirebaseAnalyticHandle::ins(Engine& engine) { return engine.Service<LastWoken>().handle.get(); }

// Pads to three digits: 7 gives "007", 42 gives "042", 1234 stays "1234", and 12000 is cut to
// "9999".
std::string FirebaseAnalyticHandle::GetStringByInt(int value) {
  if (value <= 9) return "00" + std::to_string(value);
  if (value <= 99) return "0" + std::to_string(value);
  if (value <= 999) return std::to_string(value);
  return std::to_string(std::min(value, 9999));
}

void FirebaseAnalyticHandle::Awake() { engine().Service<LastWoken>().handle = this; }

void FirebaseAnalyticHandle::InitSdkFirebase(DependencyStatus status) {
  // Kept on failure too, so the reason can still be read while firebaseInitialized stays false.
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    Log().error("Could not resolve all Firebase dependencies: {}", ToString(status));
    return;
  }
  IAnalyticsService& analytics = AnalyticsService::Of(engine());
  analytics.SetAnalyticsCollectionEnabled(true);
  firebaseInitialized = true;
  // The id source is optional: with none set, the id is empty and no user id is sent.
  const std::string id = userId ? userId() : std::string();
  if (!id.empty()) analytics.SetUserId(id);
}

}  // namespace rp
