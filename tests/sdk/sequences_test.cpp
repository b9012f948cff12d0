// Sequences as the host runs them: nested routines a step a frame, failures recorded (the
// real error) or handed to a wrap's callback, cancel and continue, and waiting frames.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/k_sdk_exception.h"
#include "sdk/core/sequences/sequence_wrap.h"
#include "sdk/core/sequences/wait_for_frame.h"

namespace kovrin {
namespace {

using Trace = std::vector<std::string>;

// The routine keeps a reference to the trace, not a copy, so the trace must outlive the sequence
// that runs it. The tests declare the trace first for that reason.
SeqRoutine Nested(Trace& trace, bool fail) {
  trace.push_back("nested start");
  co_yield KNextFrame{};
  // The throw comes a frame after the start, so a failing run still leaves "nested start" in the
  // trace.
  if (fail) throw std::runtime_error("nested broke");
  trace.push_back("nested end");
}

// Covers both kinds of nesting: a routine yielded directly, then a whole sequence yielded as a
// shared pointer.
SeqRoutine Parent(Trace& trace, bool failNested) {
  trace.push_back("parent start");
  co_yield Nested(trace, failNested);
  trace.push_back("parent after nested");
  co_yield std::make_shared<WaitForFrame>(2);
  trace.push_back("parent end");
}

class Plain : public Sequence {
 public:
  Plain(Trace& trace, bool fail) : trace_(trace), fail_(fail) {}

 protected:
  SeqRoutine Body() override { return Parent(trace_, fail_); }

 private:
  Trace& trace_;
  bool fail_;
};

// The limit turns a sequence that never ends into a failed expectation instead of a test that
// hangs.
int StepsUntilDone(Sequence& sequence, int limit = 100) {
  int steps = 0;
  while (!sequence.Done() && steps < limit) {
    sequence.Step();
    ++steps;
  }
  return steps;
}

TEST(Sequence, RunsNestedRoutinesAndSequencesToTheirEnd) {
  Trace trace;
  auto sequence = std::make_shared<Plain>(trace, false);
  StepsUntilDone(*sequence);
  EXPECT_EQ(trace, (Trace{"parent start", "nested start", "nested end", "parent after nested", "parent end"}));
  EXPECT_FALSE(sequence->Failed());
  // Stepping a finished sequence is allowed: it answers false.
  EXPECT_FALSE(sequence->Step());
}

TEST(Sequence, KeepsTheRealErrorOfARoutineThatThrows) {
  Trace trace;
  auto sequence = std::make_shared<Plain>(trace, true);
  StepsUntilDone(*sequence);
  // This has to stop the test on failure, because rethrowing a null exception pointer below would
  // be undefined behaviour.
  ASSERT_TRUE(sequence->Failed());
  EXPECT_THROW(std::rethrow_exception(sequence->Exception()), std::runtime_error);
  EXPECT_FALSE(sequence->TryContinue());  // a real error is not a cancel
  // Neither "nested end" nor "parent after nested" may follow: without a wrap, the nested error
  // ends the parent too.
  EXPECT_EQ(trace.back(), "nested start");
}

TEST(SequenceWrap, AFailingNestedRoutineCallsTheCallbackOnceAndTheParentGoesOn) {
  Trace trace;
  int dropOuts = 0;
  // The wrap takes a function that makes the routine, not a ready routine.
  auto wrap = std::make_shared<SequenceWrap>([&] { return Parent(trace, true); },
                                             [&](std::exception_ptr) { ++dropOuts; });
  StepsUntilDone(*wrap);
  EXPECT_EQ(dropOuts, 1);
  // The callback has taken the error, so the wrap itself ends as a success.
  EXPECT_FALSE(wrap->Failed());
  EXPECT_EQ(trace, (Trace{"parent start", "nested start", "parent after nested", "parent end"}));
}

TEST(Sequence, CancelThenTryContinueResumesAtTheSameNestedRoutine) {
  Trace trace;
  auto sequence = std::make_shared<Plain>(trace, false);
  sequence->Step();  // parent start, nested pushed
  sequence->Step();  // nested start
  sequence->Cancel();
  EXPECT_TRUE(sequence->Done());
  EXPECT_THROW(std::rethrow_exception(sequence->Exception()), SequenceCancelException);
  // A step while cancelled must run nothing, so the trace still ends where the cancel found it.
  sequence->Step();
  EXPECT_EQ(trace.back(), "nested start");
  ASSERT_TRUE(sequence->TryContinue());
  StepsUntilDone(*sequence);
  // Each entry appears once: continuing picks up the suspended nested routine and does not replay
  // the parent or the nested start.
  EXPECT_EQ(trace, (Trace{"parent start", "nested start", "nested end", "parent after nested", "parent end"}));
}

TEST(WaitForFrame, EndsAfterItsFrames) {
  auto wait = std::make_shared<WaitForFrame>(3);
  EXPECT_EQ(StepsUntilDone(*wait), 4);  // three waits, then the end is seen
}

}  // namespace
}  // namespace kovrin
