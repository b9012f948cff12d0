// Work posted off the main thread is done in order, Finish does what the worker has not
// taken yet and waits for the rest, and nothing posted is dropped when the jobs go (a
// photo taken as the game closes is still written).
#include "engine/background_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace rp {
namespace {

TEST(BackgroundJobs, TheWorkerDoesThemInOrderAndFinishesWhatIsQueuedWhenTheyGo) {
  std::vector<int> order;
  {
    BackgroundJobs jobs;
    for (int i = 0; i < 3; ++i)
      jobs.Post([&order, i] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        order.push_back(i);
      });
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(BackgroundJobs, FinishDoesTheQueuedJobsItselfAndWaitsForTheOneUnderWay) {
  BackgroundJobs jobs;
  std::mutex mutex;
  std::condition_variable wake;
  bool released = false, timedOut = false, started = false, firstDone = false;
  // The worker is held in the first job until the second one, still queued, lets it go:
  // only a Finish that does the second job itself can return.
  jobs.Post([&] {
    std::unique_lock lock(mutex);
    started = true;
    wake.notify_all();
    timedOut = !wake.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    firstDone = true;
  });
  {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return started; });
  }
  std::atomic<bool> secondOnCaller{false};
  const std::thread::id caller = std::this_thread::get_id();
  jobs.Post([&] {
    secondOnCaller = std::this_thread::get_id() == caller;
    std::lock_guard lock(mutex);
    released = true;
    wake.notify_all();
  });
  jobs.Finish();
  EXPECT_TRUE(secondOnCaller);
  std::lock_guard lock(mutex);
  EXPECT_TRUE(firstDone) << "Finish returns only once the job under way is done";
  EXPECT_FALSE(timedOut);
}

}  // namespace
}  // namespace rp
