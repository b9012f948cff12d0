#pragma once
// What a routine can wait for:
//   co_await NextFrame{};            resumes in the next frame, after Update
//   co_await EndOfFrame{};           resumes at the end of this frame, after drawing
//   co_await Seconds{0.2f};          game time: holds while the time scale is 0
//   co_await SecondsRealtime{0.2f};  real time: runs on while the game is paused
//   co_await WaitUntil{[&] { return done; }};  checked once a frame, after Update
// Waits of seconds count from the frame after the one the routine waits in; even zero
// seconds waits for a frame.
#include <functional>

#include "engine/routine/routine.h"

namespace rp {

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct Seconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct SecondsRealtime {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Goes straight on when the condition already holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return !condition || condition(); }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace rp
