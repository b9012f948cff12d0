#include "sdk/runtime/kovrin_sdk.h"

namespace kovrin {

KovrinSdk::KovrinSdk(const KovrinCoreParts& parts, rp::Engine& engine)
    : core_(parts), analytics_(core_), forceUpdate_(core_, engine) {
  forceUpdate_.Init();
  core_.Init();
}

KovrinSdk::~KovrinSdk() { Quit(); }

void KovrinSdk::StartServices() {
  core_.StartServices();
  analytics_.StartServices();
}

void KovrinSdk::Quit() {
  if (quit_) return;
  quit_ = true;
  core_.host().OnApplicationQuit();
  analytics_.Shutdown(kQuitGrace);
  core_.Shutdown(kQuitGrace);
}

}  // namespace kovrin
