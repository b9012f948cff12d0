// Work posted off the main thread is done in order, Finish waits for it, and nothing
// posted is dropped when the jobs go (a photo taken as the game closes is still written).
#include "engine/background_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace rp {
namespace {

TEST(BackgroundJobs, DoneInOrderAwaitedByFinishAndFinishedWhenTheyGo) {
  std::vector<int> order;
  std::atomic<int> done{0};
  {
    BackgroundJobs jobs;
    for (int i = 0; i < 3; ++i)
      jobs.Post([&order, i] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        order.push_back(i);
      });
    jobs.Finish();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    jobs.Finish();  // nothing left: returns at once
    for (int i = 0; i < 3; ++i)
      jobs.Post([&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++done;
      });
  }
  EXPECT_EQ(done.load(), 3) << "jobs still queued are done before the worker stops";
}

}  // namespace
}  // namespace rp
