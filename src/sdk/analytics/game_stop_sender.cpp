/*
 * Runs a small producer and consumer pair: Send queues a wrapper and wakes the thread, and Run
 * takes one at a time and sends it without holding the lock. The mutex guards the backlog and both
 * flags. Stop waits on idle_, which Run signals after each send.
 */
#include "sdk/analytics/game_stop_sender.h"

#include "sdk/analytics/data_wrapper.h"
#include "sdk/analytics/k_analytics.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/log/k_logger.h"

namespace kovrin {

// The thread starts at once in Run, so thread_ must stay the last member, after the mutex,
// conditions and flags it uses.
GameStopSender::GameStopSender(KAnalytics& analytics) : analytics_(analytics), thread_([this] { Run(); }) {}

GameStopSender::~GameStopSender() { Stop(std::chrono::milliseconds(0)); }

void GameStopSender::Send(std::shared_ptr<const DataWrapper> wrapper) {
  if (!wrapper) return;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (stopping_) return;
    // A message being sent has already left the deque, so up to 8 can wait besides it; with 8
    // waiting, a ninth pushes out the oldest.
    if (backlog_.size() >= kBacklog) {
      AnalyticLogger().Warning("too many game-stop logs wait to be sent; the oldest (" + backlog_.front()->event +
                               ") was dropped");
      backlog_.pop_front();
    }
    backlog_.push_back(std::move(wrapper));
  }
  wake_.notify_one();
}

void GameStopSender::Stop(std::chrono::milliseconds grace) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait_for(lock, grace, [this] { return backlog_.empty() && !sending_; });
    stopping_ = true;
    backlog_.clear();
    // A send still under way would hold the thread for its whole time-out.
    if (sending_) analytics_.core().transport().Close();
  }
  wake_.notify_all();
  // The joinable check lets the destructor call Stop again after an explicit Stop.
  if (thread_.joinable()) thread_.join();
}

size_t GameStopSender::Pending() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return backlog_.size() + (sending_ ? 1 : 0);
}

void GameStopSender::Run() {
  for (;;) {
    std::shared_ptr<const DataWrapper> next;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !backlog_.empty(); });
      if (stopping_) return;
      next = std::move(backlog_.front());
      backlog_.pop_front();
      // Set under the same lock as the pop; otherwise Stop could see an empty backlog and no send
      // under way while this message is still in hand.
      sending_ = true;
    }
    // An exception leaving a thread's function would end the process, so it is logged and the loop
    // goes on.
    try {
      next->Send(analytics_);
    } catch (...) {
      AnalyticLogger().Warning("a game-stop log could not be sent", std::current_exception());
    }
    {
      std::lock_guard<std::mutex> guard(mutex_);
      sending_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace kovrin
