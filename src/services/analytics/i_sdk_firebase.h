#pragma once
// ISdkFirebase: a handle of one analytics-side service (analytics, crash reports,
// messaging, remote config) on the FirebaseManager's object. The manager hands every
// handle the result of the one dependency check made at start-up; a handle does nothing
// until then, and nothing at all when the services are not available.
#include "platform/analytics/dependency_status.h"

namespace rp {

class ISdkFirebase {
 public:
  virtual ~ISdkFirebase() = default;
  virtual void InitSdkFirebase(DependencyStatus status) = 0;
};

}  // namespace rp
