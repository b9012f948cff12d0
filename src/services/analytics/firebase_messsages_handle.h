#pragma once
// FirebaseMesssagesHandle: the push-message service's handle: once the services are
// available it listens for messages and registration tokens and notes them in the debug
// log. A token is a credential, so the log tells only that one came and its length.
#include <string>

#include "engine/component.h"
#include "services/analytics/i_sdk_firebase.h"

namespace rp {

class FirebaseMesssagesHandle : public Component, public ISdkFirebase {
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

  void InitSdkFirebase(DependencyStatus status) override;
  // What the log says of a token: "(a token of 152 characters, not shown)".
  static std::string Masked(const std::string& token);
};

}  // namespace rp
