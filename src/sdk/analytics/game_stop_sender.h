#pragma once
// GameStopSender: sends the messages made as the game goes to the background (the session
// time, the "GameStop" action log) one request each, at once and outside the queue, on one
// thread of its own. Its backlog is bounded: when a stop comes while earlier sends still
// wait, the oldest waiting one is dropped (with a warning). Stop lets the sends in hand
// finish for up to a grace period, then closes the transport under a send that still
// hangs, and ends the thread.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace kovrin {

class DataWrapper;
class KAnalytics;

class GameStopSender {
 public:
  static constexpr size_t kBacklog = 8;

  explicit GameStopSender(KAnalytics& analytics);
  GameStopSender(const GameStopSender&) = delete;
  GameStopSender& operator=(const GameStopSender&) = delete;
  ~GameStopSender();

  void Send(std::shared_ptr<const DataWrapper> wrapper);
  // Waits up to `grace` for the backlog to empty, then ends the thread.
  void Stop(std::chrono::milliseconds grace);
  // Sends waiting or under way.
  size_t Pending() const;

 private:
  void Run();

  KAnalytics& analytics_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<const DataWrapper>> backlog_;
  bool sending_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace kovrin
