#pragma once
// FirebaseAnalyticHandle: the analytics service's handle. Until the dependency check has
// answered, and for the whole launch when it found the services unavailable, events are
// off (the facades test firebaseInitialized). When available it turns collection on and
// makes the publisher's device id the analytics user id.
#include <functional>
#include <string>

#include "engine/component.h"
#include "services/analytics/i_sdk_firebase.h"

namespace rp {

class Engine;

class FirebaseAnalyticHandle : public Component, public ISdkFirebase {
 public:
  // The handle that woke last in `engine` (null when none).
  static FirebaseAnalyticHandle* ins(Engine& engine);
  // The number format of level parameters: 007, 042, 123, and at most 9999.
  static std::string GetStringByInt(int value);

  bool firebaseInitialized = false;
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  // The device id that becomes the analytics user id (none when empty).
  std::function<std::string()> userId;

  bool IsFirebaseInitialized() const { return firebaseInitialized; }
  void InitSdkFirebase(DependencyStatus status) override;

  void Awake() override;
};

}  // namespace rp
