#pragma once
// SeqRoutine: the resumable routine a sequence is made of, a C++20 coroutine that the
// sequence advances once a frame. It yields what it waits for:
//   co_yield KNextFrame{};        wait one frame
//   co_yield OtherRoutine();      run a nested routine to its end (one step a frame)
//   co_yield someSequence;        run a nested sequence (a shared_ptr) to its end
// The routine starts at its first Advance. What it throws is kept and rethrown by Advance;
// after that it counts as ended. Owns its coroutine frame; move-only.
#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "engine/compat/coroutine.h"

namespace kovrin {

class Sequence;

// Waits one frame.
struct KNextFrame {};

class SeqRoutine {
 public:
  struct promise_type;
  using Handle = rp::coro::coroutine_handle<promise_type>;

  SeqRoutine() = default;
  explicit SeqRoutine(Handle handle) : handle_(handle) {}
  SeqRoutine(SeqRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  SeqRoutine& operator=(SeqRoutine&& other) noexcept;
  SeqRoutine(const SeqRoutine&) = delete;
  SeqRoutine& operator=(const SeqRoutine&) = delete;
  ~SeqRoutine();

  // Runs to the next yield: true when it yielded (TakeYield gives what), false when it
  // has ended. Rethrows, once, what the routine threw.
  bool Advance();
  // What the last yield asked for.
  std::variant<KNextFrame, SeqRoutine, std::shared_ptr<Sequence>> TakeYield();
  bool Ended() const { return !handle_ || handle_.done(); }

 private:
  Handle handle_;
};

using SeqYield = std::variant<KNextFrame, SeqRoutine, std::shared_ptr<Sequence>>;

struct SeqRoutine::promise_type {
  SeqYield value;
  std::exception_ptr error;

  SeqRoutine get_return_object() { return SeqRoutine(Handle::from_promise(*this)); }
  rp::coro::suspend_always initial_suspend() noexcept { return {}; }
  rp::coro::suspend_always final_suspend() noexcept { return {}; }
  rp::coro::suspend_always yield_value(KNextFrame) {
    value = KNextFrame{};
    return {};
  }
  rp::coro::suspend_always yield_value(SeqRoutine&& nested) {
    value = std::move(nested);
    return {};
  }
  template <class S>
  rp::coro::suspend_always yield_value(std::shared_ptr<S> nested) {
    value = std::shared_ptr<Sequence>(std::move(nested));
    return {};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

}  // namespace kovrin
