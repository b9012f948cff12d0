/*
 * Keeps the main thread's id under a mutex, as other threads may ask for it while it is being
 * recorded again.
 */
#include "sdk/core/actions/k_thread_service.h"

#include "sdk/core/actions/main_thread_action.h"

namespace kovrin {

void KThreadService::RecordMainThread() {
  std::lock_guard<std::mutex> guard(mutex_);
  mainThread_ = std::this_thread::get_id();
}

std::optional<std::thread::id> KThreadService::MainThreadId() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return mainThread_;
}

bool KThreadService::IsMainThread() const {
  std::lock_guard<std::mutex> guard(mutex_);
  // False for every thread until an id has been recorded.
  return mainThread_ && *mainThread_ == std::this_thread::get_id();
}

void KThreadService::Pump() {
  if (auto action = actions_.TryDequeue()) (*action)->Invoke();
}

}  // namespace kovrin
