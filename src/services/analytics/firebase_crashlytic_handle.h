#pragma once
// FirebaseCrashlyticHandle: the crash-report service's handle: once the services are
// available, crashes and uncaught exceptions are reported as fatal.
#include "engine/component.h"
#include "services/analytics/i_sdk_firebase.h"

namespace rp {

class FirebaseCrashlyticHandle : public Component, public ISdkFirebase {
 public:
  void InitSdkFirebase(DependencyStatus status) override;
};

}  // namespace rp
