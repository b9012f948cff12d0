/*
 * Runs the dependency check asynchronously and passes its result to the child handles, which must
 * already be attached when the answer arrives.
 */
#include "services/analytics/firebase_manager.h"

#include "platform/analytics/i_service_dependencies.h"
#include "services/analytics/i_sdk_firebase.h"

namespace rp {

void FirebaseManager::Start() {
  Ref<FirebaseManager> self(this);
  ServiceDependencies::Of(engine()).CheckAndFixDependenciesAsync([self](DependencyStatus status) {
    // The manager may be gone by then.
    if (!self) return;
    for (ISdkFirebase* handle : self->gameObject().GetComponentsInChildren<ISdkFirebase>(true))
      handle->InitSdkFirebase(status);
  });
}

}  // namespace rp
