#include "sdk/runtime/kovrin_sdk.h"

#include <algorithm>
#include <atomic>
#include <thread>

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
  const auto end = std::chrono::steady_clock::now() + kQuitGrace;
  std::atomic<bool> flushed{false};
  std::thread lastFlush;
  if (!core_.eventServiceUrl().empty()) {
    lastFlush = std::thread([this, &flushed] {
      analytics_.SendService().FlushQueue();
      flushed = true;
    });
    while (!flushed && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A batch still in flight stays in the saved queue unless it arrives before the end.
  core_.host().OnApplicationQuit();
  const auto left = [&] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  };
  analytics_.Shutdown(std::max(left(), std::chrono::milliseconds(0)));
  core_.Shutdown(std::max(left(), std::chrono::milliseconds(0)));  // closing cuts the last batch off
  if (lastFlush.joinable()) lastFlush.join();
  core_.dataPool().SaveIfChanged();  // a last batch that arrived after all is off the saved queue
}

}  // namespace kovrin
