// Scheduled actions and the pump: one start a frame, gates that hold an action back, the
// repeat, cancelling, main-thread hand-over and failures kept inside the action.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "sdk/core/actions/delay_action.h"
#include "sdk/core/actions/k_action_scheduler.h"
#include "sdk/core/actions/k_thread_service.h"
#include "sdk/core/actions/main_thread_action.h"
#include "sdk/core/actions/repeat_action.h"
#include "sdk/core/actions/schedule_action.h"
#include "sdk/core/actions/unit_action.h"
#include "sdk/core/actions/wait_init.h"
#include "sdk/core/host/k_game_obj.h"
#include "sdk/core/startup/kovrin_main.h"
#include "sdk/fake_clock.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;

// Gives each test its own scheduler on a clock that moves when the test says so. The actions
// themselves run on real worker threads, which is why the counters are atomic and why Pump waits
// before a result is checked.
class Actions : public ::testing::Test {
 protected:
  // Pumps once and waits (real time) for the workers to finish what they were given.
  void Pump() {
    scheduler.Pump();
    WaitIdle();
  }
  void WaitIdle() {
    // Polls once a millisecond for at least 5 s and then gives up without an error, so a stuck
    // worker shows up as a wrong count in the test and not as a hang.
    for (int i = 0; i < 5000 && scheduler.Running() > 0; ++i) std::this_thread::sleep_for(1ms);
  }
  // The action keeps a reference to the counter, so the counter must outlive its last run.
  std::shared_ptr<UnitAction> Counting(std::atomic<int>& count) {
    return std::make_shared<UnitAction>(scheduler, [&count] { ++count; });
  }

  // The clock is declared before the scheduler, which is constructed with it and is destroyed
  // first.
  test::FakeClock clock;
  KActionScheduler scheduler{clock, 2};
};

TEST_F(Actions, AReadyActionStartsAtTheNextFrameAndADelayedOneOnlyAfterItsDelay) {
  std::atomic<int> delayed{0}, ready{0};
  std::make_shared<DelayAction>(scheduler, Counting(delayed), 2s)->Schedule();
  Counting(ready)->Schedule();
  // One action starts per frame, and the delayed one is queued ahead of the ready one. Several
  // frames let the ready action have its turn and would also expose an early start of the delayed
  // one.
  for (int frame = 0; frame < 10; ++frame) Pump();
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(delayed, 0);
  // One millisecond short of the 2 s delay nothing may run. The next step lands on it exactly, so
  // the delay counts as over when it is reached, not only once it is passed.
  clock.Advance(1999ms);
  Pump();
  EXPECT_EQ(delayed, 0);
  clock.Advance(1ms);
  Pump();
  EXPECT_EQ(delayed, 1);
  EXPECT_EQ(scheduler.ActionQueue().Count(), 0u);
}

TEST_F(Actions, DelaysIgnoreWallClockJumps) {
  std::atomic<int> count{0};
  std::make_shared<DelayAction>(scheduler, Counting(count), 2s)->Schedule();
  // A day passes on the wall clock alone, so the action would start here if its delay were
  // measured by it.
  clock.JumpWall(std::chrono::hours(24));
  Pump();
  EXPECT_EQ(count, 0);
}

TEST_F(Actions, AtMostOneActionStartsAFrame) {
  std::atomic<int> count{0};
  for (int i = 0; i < 3; ++i) Counting(count)->Schedule();
  Pump();
  EXPECT_EQ(count, 1);
  Pump();
  Pump();
  EXPECT_EQ(count, 3);
}

TEST_F(Actions, WaitInitRunsOnlyOnceStartUpHasSucceeded) {
  KGameObj host;
  KovrinMain main(host);
  std::atomic<int> count{0};
  std::make_shared<WaitInit>(scheduler, main, Counting(count))->Schedule();
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(count, 0);
  EXPECT_EQ(scheduler.ActionQueue().Count(), 1u);  // re-queued each time
  // Initialising does not finish start-up by itself. The host has to be updated before
  // InitComplete turns true and the gate opens.
  main.Init();  // no steps: done within a frame or two
  host.Update();
  host.Update();
  ASSERT_TRUE(main.InitComplete());
  Pump();
  EXPECT_EQ(count, 1);
}

TEST_F(Actions, RepeatRunsAtOnceThenAPeriodAfterEachRunUntilCancelled) {
  std::atomic<int> count{0};
  auto repeat = std::make_shared<RepeatAction>(scheduler, Counting(count), 15s);
  repeat->Schedule();
  Pump();
  EXPECT_EQ(count, 1);
  // 14 s after the first run is still within the 15 s period, and the second that follows
  // completes it.
  clock.Advance(14s);
  for (int i = 0; i < 3; ++i) Pump();
  EXPECT_EQ(count, 1);
  clock.Advance(1s);
  Pump();
  EXPECT_EQ(count, 2);
  repeat->Cancel();
  clock.Advance(60s);
  // The cancelled repeat must also leave the queue, or it would be queued again for good.
  for (int i = 0; i < 3; ++i) Pump();
  EXPECT_EQ(count, 2);
  EXPECT_EQ(scheduler.ActionQueue().Count(), 0u);
}

TEST_F(Actions, ARepeatWhoseCallbackThrowsStillRepeats) {
  std::atomic<int> runs{0};
  auto failing = std::make_shared<UnitAction>(scheduler, [&] {
    ++runs;
    throw std::runtime_error("boom");
  });
  std::make_shared<RepeatAction>(scheduler, failing, 1s)->Schedule();
  Pump();
  clock.Advance(1s);
  Pump();
  EXPECT_EQ(runs, 2);
  // A run that throws leaves the action not done and keeps the exception in it, and neither stops
  // the next repeat.
  EXPECT_FALSE(failing->Done());
  EXPECT_TRUE(failing->Exception());
}

TEST_F(Actions, ACancelledActionNeverRunsEvenWhenAlreadyTakenByThePump) {
  std::atomic<int> count{0};
  auto once = std::make_shared<ScheduleAction>(scheduler, Counting(count), 0ms);
  once->Schedule();
  once->Cancel();
  Pump();
  auto unit = Counting(count);
  unit->Cancel();  // not queued: only the flag
  // Calling Invoke directly skips the queue, as for an action the pump has already taken out, so
  // the flag has to be checked at the moment of running.
  unit->Invoke();
  EXPECT_EQ(count, 0);
}

TEST_F(Actions, AMainThreadActionInvokedOnAWorkerRunsOnTheMainThreadLater) {
  KThreadService threads;
  // The test's own thread is recorded as the main one, so the later IsMainThread check tells it
  // from a worker.
  threads.RecordMainThread();
  std::atomic<bool> onMain{false};
  std::atomic<int> runs{0};
  auto body = std::make_shared<UnitAction>(scheduler, [&] {
    onMain = threads.IsMainThread();
    ++runs;
  });
  std::make_shared<MainThreadAction>(scheduler, threads, body)->Schedule();
  Pump();  // the worker hands it over
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(threads.MainThreadActions().Count(), 1u);
  // The scheduler's pump merely moved the body to the main-thread queue. This pump runs it on the
  // calling thread.
  threads.Pump();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(onMain);
}

}  // namespace
}  // namespace kovrin
