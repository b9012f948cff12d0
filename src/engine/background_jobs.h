#pragma once
// Work that need not hold up a frame, such as writing a photo into the player's folder:
// done in the order posted on a worker thread of its own. Nothing posted is dropped.
// Finish returns once everything posted so far is done (call it before reading what a job
// writes): it does itself the jobs the worker has not taken yet, so it never waits on a
// worker that is slow to start (in the browser a new thread starts only once the main
// thread lets go), only on the job the worker is doing. The destructor finishes everything
// too, so a photo taken just before the game closes is still written. Jobs must not touch
// the scene or the engine, and must not depend on each other's order once Finish is called.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rp {

class BackgroundJobs {
 public:
  BackgroundJobs() = default;
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;
  ~BackgroundJobs();

  void Post(std::function<void()> job);
  // Returns once every job posted before it is done, doing on the calling thread those the
  // worker has not taken.
  void Finish();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::deque<std::function<void()>> jobs_;  // guarded by mutex_, as are the two below
  bool running_ = false;                    // a job is being done
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace rp
