#pragma once
// KEvent: an SDK event with a list of handlers. Handlers may be added and removed from any
// thread, also while the event is being raised; a raise calls the handlers present when it
// starts, in the order they were added. A handler that throws is logged and the others
// still run, so one faulty listener cannot silence the rest.
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "sdk/core/host/k_subscription.h"

namespace kovrin {

// Logs an exception thrown by a handler of the named event (k_event.cpp).
void ReportHandlerFailure(const char* eventName, std::exception_ptr error);

template <class... Args>
class KEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = int;

  explicit KEvent(const char* name) : name_(name) {}
  KEvent(const KEvent&) = delete;
  KEvent& operator=(const KEvent&) = delete;

  // Adds a handler; the token removes it again.
  Token Add(Handler handler) {
    std::lock_guard<std::mutex> guard(mutex_);
    auto next = std::make_shared<List>(*handlers_);
    next->emplace_back(++lastToken_, std::move(handler));
    handlers_ = std::move(next);
    return lastToken_;
  }
  // Adds a handler that stays until the returned subscription goes.
  [[nodiscard]] KSubscription Subscribe(Handler handler) {
    const Token token = Add(std::move(handler));
    return KSubscription([this, token] { Remove(token); });
  }
  void Remove(Token token) {
    std::lock_guard<std::mutex> guard(mutex_);
    auto next = std::make_shared<List>(*handlers_);
    std::erase_if(*next, [token](const auto& entry) { return entry.first == token; });
    handlers_ = std::move(next);
  }
  void Raise(Args... args) const {
    std::shared_ptr<const List> handlers;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      handlers = handlers_;
    }
    for (const auto& entry : *handlers) {
      try {
        entry.second(args...);
      } catch (...) {
        ReportHandlerFailure(name_, std::current_exception());
      }
    }
  }
  size_t Count() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return handlers_->size();
  }

 private:
  using List = std::vector<std::pair<Token, Handler>>;
  const char* name_;
  mutable std::mutex mutex_;
  std::shared_ptr<const List> handlers_ = std::make_shared<List>();
  Token lastToken_ = 0;
};

}  // namespace kovrin
