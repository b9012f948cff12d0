#pragma once
// The return type of a routine: a C++20 coroutine the frame loop resumes.
//   Routine Blink(SpriteRenderer& s) {
//     for (int i = 0; i < 3; ++i) { s.color.a = 0; co_await Seconds{0.1f}; s.color.a = 1; co_await NextFrame{}; }
//   }
//   engine.routines().Start(*this, Blink(*sprite));
// A Routine does nothing until started (Routines::Start) or awaited by a running routine,
// which then runs it to its end before going on. The Routine object owns the coroutine
// frame; the Routines scheduler takes it over on Start. An exception escaping a routine
// ends it and is logged.
#include <exception>
#include <utility>

#include "engine/compat/coroutine.h"

namespace rp {

struct RoutineTask;

class Routine {
 public:
  struct promise_type {
    RoutineTask* task = nullptr;             // the started routine this frame runs for
    coro::coroutine_handle<> continuation;    // the routine awaiting this one, if any
    std::exception_ptr error;

    // Hands control back to the awaiting routine, if any, when the body ends.
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) const noexcept {
        coro::coroutine_handle<> next = h.promise().continuation;
        return next ? next : coro::noop_coroutine();
      }
      void await_resume() const noexcept {}
    };

    Routine get_return_object() noexcept { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  // `co_await Other()` runs Other inside this routine, to its end; its exception rethrows here.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  coro::coroutine_handle<> await_suspend(Handle outer) noexcept {
    h_.promise().task = outer.promise().task;
    h_.promise().continuation = outer;
    return h_;
  }
  void await_resume() const {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

 private:
  friend class Routines;
  explicit Routine(Handle h) : h_(h) {}
  Handle Release() { return std::exchange(h_, {}); }

  Handle h_;
};

}  // namespace rp
