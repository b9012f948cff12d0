/*
 * Checks when coroutines started through Routines resume and when their frames are destroyed. The
 * small routines at the top write to step lists, counters and flags owned by the test, which
 * drives Engine::Tick by hand and compares the record. FrameLogger adds "U" and "L" to the same
 * list, so a step's position shows where in the frame it ran. FrameGuard lives inside a coroutine
 * frame and reports its end, which tells a destroyed routine from one that merely stopped
 * advancing.
 */
#include "engine/routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"
#include "support/log_capture.h"

namespace rp {
namespace {

using Steps = std::vector<std::string>;

// Logs the frame loop's Update and LateUpdate, to place routine steps between them.
struct FrameLogger : Component {
  // Has to be set before the first Tick, as Update writes through it unchecked; the RoutineTest
  // constructor does so.
  Steps* log = nullptr;
  void Update() override { log->push_back("U"); }
  void LateUpdate() override { log->push_back("L"); }
};

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
  bool* destroyed;
  ~FrameGuard() { *destroyed = true; }
};

// The wait is taken by value, so it lives in the coroutine's own frame for as long as the routine
// is suspended.
template <class Wait>
Routine SetAfter(Wait wait, bool* flag) {
  co_await wait;
  *flag = true;
}

// Has no end of its own, so the guard can only fire when something outside destroys the frame. The
// count goes up after the wait and stays 0 until the first resume.
Routine CountFrames(int* count, bool* destroyed) {
  FrameGuard guard{destroyed};
  for (;;) {
    co_await NextFrame{};
    ++*count;
  }
}

Routine Child(Steps* log) {
  log->push_back("B0");
  co_await NextFrame{};
  log->push_back("B1");
}

// Starts Child as a separate routine and does not await it, so the two go on side by side.
Routine Parent(Steps* log, Routines* routines, Component* owner) {
  log->push_back("A0");
  co_await NextFrame{};
  log->push_back("A1");
  routines->Start(*owner, Child(log));
  co_await NextFrame{};
  log->push_back("A2");
}

Routine AtEnds(Steps* log) {
  log->push_back("E0");
  co_await EndOfFrame{};
  log->push_back("E1");
  co_await EndOfFrame{};
  log->push_back("E2");
}

// The throw comes after the first wait, so it happens while a Tick resumes the routine and not
// inside Start.
Routine Inner(Steps* log, bool* destroyed, bool fail) {
  FrameGuard guard{destroyed};
  log->push_back("inner 0");
  co_await NextFrame{};
  if (fail) throw std::runtime_error("no such brush");
  log->push_back("inner 1");
  co_await NextFrame{};
  log->push_back("inner 2");
}

// Awaits Inner, so "outer 1" is reached only once Inner has finished without throwing.
Routine Outer(Steps* log, bool* innerDestroyed, bool fail) {
  log->push_back("outer 0");
  co_await Inner(log, innerDestroyed, fail);
  log->push_back("outer 1");
}

// Asks to be stopped while it is still running. It goes on to the next co_await and ends there, so
// the second increment is not reached.
Routine StopsItself(Routines* routines, Component* owner, int* steps) {
  ++*steps;
  routines->StopAll(*owner);
  co_await NextFrame{};
  ++*steps;
}

struct RoutineTest : ::testing::Test {
  // Declared first because the initialisers of routines, go and owner all use it.
  Engine engine;
  Routines& routines = engine.routines();
  GameObject* go = engine.scene().CreateObject("x");
  FrameLogger* owner = go->AddComponent<FrameLogger>();
  Steps log;
  RoutineTest() { owner->log = &log; }
};

// Two ticks make 0.2 s, short of 0.25 on both clocks. The third, with timeScale 0, takes real time
// to 0.3 while game time stays at 0.2, even over five more ticks. One tick at normal speed then
// brings game time to 0.3.
TEST_F(RoutineTest, SecondsFollowGameTimeAndRealtimeRunsWhilePaused) {
  bool game = false, real = false;
  routines.Start(*owner, SetAfter(Seconds{0.25f}, &game));
  routines.Start(*owner, SetAfter(SecondsRealtime{0.25f}, &real));
  engine.Tick(0.1f);
  engine.Tick(0.1f);
  EXPECT_FALSE(game);
  EXPECT_FALSE(real);
  engine.time().timeScale = 0;
  engine.Tick(0.1f);
  EXPECT_TRUE(real);
  for (int i = 0; i < 5; ++i) engine.Tick(0.1f);
  EXPECT_FALSE(game);
  engine.time().timeScale = 1;
  engine.Tick(0.1f);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, NextFrameResumesAfterUpdateOfTheFollowingFrame) {
  // Runs at once up to its first wait; a routine started from a routine waits a whole frame.
  routines.Start(*owner, Parent(&log, &routines, owner));
  EXPECT_EQ(log, Steps{"A0"});
  engine.Tick(0.016f);
  engine.Tick(0.016f);
  // In the first tick the parent resumes between Update and LateUpdate and starts the child, which
  // runs to its wait at once. B1 comes only in the second tick, after A2.
  EXPECT_EQ(log, (Steps{"A0", "U", "A1", "B0", "L", "U", "A2", "B1", "L"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterTheFrameIsDone) {
  routines.Start(*owner, AtEnds(&log));
  engine.AtEndOfFrame([this] { log.push_back("callback"); });
  engine.Tick(0.016f);
  engine.Tick(0.016f);
  // E1 comes before the callback, which was registered after the routine began waiting. The second
  // EndOfFrame is awaited at the end of a frame and still waits for the end of the next one.
  EXPECT_EQ(log, (Steps{"E0", "U", "L", "E1", "callback", "U", "L", "E2"}));
}

TEST_F(RoutineTest, WaitUntilChecksOnceAFrame) {
  bool ready = false, done = false;
  routines.Start(*owner, SetAfter(WaitUntil{[&] { return ready; }}, &done));
  engine.Tick(0.016f);
  EXPECT_FALSE(done);
  // Setting the condition does not resume the routine by itself; the next tick's check does.
  ready = true;
  engine.Tick(0.016f);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StopDestroysTheFrameAtOnce) {
  int count = 0;
  bool destroyed = false;
  RoutineHandle h = routines.Start(*owner, CountFrames(&count, &destroyed));
  engine.Tick(0.016f);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(h.running());
  h.Stop();
  // Checked with no tick in between: Stop destroys the frame before it returns.
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(h.running());
  engine.Tick(0.016f);
  EXPECT_EQ(count, 1);
  h.Stop();  // stale: nothing happens
}

TEST_F(RoutineTest, StoppingItselfEndsAtTheNextWait) {
  int steps = 0;
  RoutineHandle h = routines.Start(*owner, StopsItself(&routines, owner, &steps));
  // StopAll ran during Start, so the handle is already finished when the caller gets it.
  EXPECT_FALSE(h.running());
  engine.Tick(0.016f);
  EXPECT_EQ(steps, 1);
}

TEST_F(RoutineTest, EndsWhenItsOwnerIsDestroyedOrDeactivated) {
  enum class How { DestroyObject, DestroyComponent, Deactivate, DeactivateParent };
  for (How how : {How::DestroyObject, How::DestroyComponent, How::Deactivate, How::DeactivateParent}) {
    SCOPED_TRACE(int(how));
    GameObject* parent = engine.scene().CreateObject("parent");
    GameObject* child = engine.scene().CreateObject("child", &parent->transform());
    auto* c = child->AddComponent<Component>();
    int count = 0;
    bool destroyed = false;
    RoutineHandle h = routines.Start(*c, CountFrames(&count, &destroyed));
    engine.Tick(0.016f);
    // Shows the routine was running before its owner is taken away, so a count that stays at 1
    // below means it was stopped.
    EXPECT_EQ(count, 1);
    switch (how) {
      case How::DestroyObject: engine.scene().Destroy(child); break;
      case How::DestroyComponent: engine.scene().Destroy(c); break;
      case How::Deactivate: child->SetActive(false); break;
      // The child itself is not switched off here; losing its active parent is enough to end its
      // routine.
      case How::DeactivateParent: parent->SetActive(false); break;
    }
    engine.Tick(0.016f);
    engine.Tick(0.016f);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.running());
  }
}

TEST_F(RoutineTest, InactiveOwnerCannotStartOne) {
  test::LogCapture capture;
  go->SetActive(false);
  bool done = false;
  RoutineHandle h = routines.Start(*owner, SetAfter(NextFrame{}, &done));
  EXPECT_FALSE(h.running());
  EXPECT_EQ(capture.Count("routine not started: object \"x\" is inactive or being destroyed"), 1);
  // A refused routine is not kept for later: activating the object again does not start it.
  go->SetActive(true);
  engine.Tick(0.016f);
  EXPECT_FALSE(done);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndInside) {
  bool innerDestroyed = false;
  RoutineHandle h = routines.Start(*owner, Outer(&log, &innerDestroyed, false));
  engine.Tick(0.016f);
  engine.Tick(0.016f);
  // "inner 2" and "outer 1" fall between the same U and L: the outer routine goes on as soon as
  // the awaited one ends, without losing a frame.
  EXPECT_EQ(log, (Steps{"outer 0", "inner 0", "U", "inner 1", "L", "U", "inner 2", "outer 1", "L"}));
  EXPECT_TRUE(innerDestroyed);
  EXPECT_FALSE(h.running());
}

// The handle belongs to Outer, which is suspended inside Inner. Stopping it takes the awaited
// frame along, and the last tick adds only U and L.
TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheAwaitedOne) {
  bool innerDestroyed = false;
  RoutineHandle h = routines.Start(*owner, Outer(&log, &innerDestroyed, false));
  engine.Tick(0.016f);
  h.Stop();
  EXPECT_TRUE(innerDestroyed);
  engine.Tick(0.016f);
  EXPECT_EQ(log, (Steps{"outer 0", "inner 0", "U", "inner 1", "L", "U", "L"}));
}

// The exception leaves Inner, passes through Outer's co_await uncaught and ends the whole routine.
// It is logged and does not come out of Tick.
TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
  test::LogCapture capture;
  bool innerDestroyed = false;
  RoutineHandle h = routines.Start(*owner, Outer(&log, &innerDestroyed, true));
  engine.Tick(0.016f);
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(innerDestroyed);
  EXPECT_EQ(capture.Count("routine ended by an exception: no such brush"), 1);
}

TEST(Routines, DestroyingTheEngineDestroysPendingFrames) {
  int count = 0;
  bool owned = false, ownerless = false;
  // Declared outside the block so that it outlives the engine; asking it for its state and
  // stopping it afterwards must still work.
  RoutineHandle h;
  {
    Engine engine;
    auto* c = engine.scene().CreateObject("x")->AddComponent<Component>();
    engine.routines().Start(*c, CountFrames(&count, &owned));
    // Started without a component, so no owner's end can stop it and only the engine's destruction
    // clears its frame.
    h = engine.routines().Start(CountFrames(&count, &ownerless));
    engine.Tick(0.016f);
  }
  EXPECT_TRUE(owned);
  EXPECT_TRUE(ownerless);
  EXPECT_FALSE(h.running());
  h.Stop();
}

}  // namespace
}  // namespace rp
