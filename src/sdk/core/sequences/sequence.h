#pragma once
// Sequence: a resumable routine that the SDK host advances one step a frame on the main
// thread. It keeps a stack of nested routines, built on the first step from its own body:
// each step advances the top one; what it yields decides what comes next (a nested routine
// or sequence is pushed and runs from the next frame, anything else waits a frame); a
// routine that ends is popped and its parent goes on. Failures never leave Step: they go
// to OnException, which by default records the error and so ends the sequence. Cancel
// records a SequenceCancelException, which TryContinue can clear to resume at the same
// nested routine; a real error is kept as it was thrown and cannot be continued.
// Main thread only. Made with std::make_shared (Wait keeps the sequence alive).
#include <exception>
#include <memory>
#include <variant>
#include <vector>

#include "sdk/core/sequences/seq_routine.h"

namespace kovrin {

class Sequence : public std::enable_shared_from_this<Sequence> {
 public:
  Sequence() = default;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  virtual ~Sequence() = default;

  // The recorded failure, or null.
  std::exception_ptr Exception() const { return exception_; }
  bool Failed() const { return exception_ != nullptr; }
  // A failure is recorded, or every routine has ended.
  bool Done() const { return exception_ || (built_ && stack_.empty()); }
  // Unless done, hands a SequenceCancelException to OnException.
  virtual void Cancel();
  // After a cancel: clears it and returns true, so the next step resumes where the
  // sequence stopped. False for any other state.
  bool TryContinue();
  // A routine that waits, a frame at a time, until this sequence is done.
  SeqRoutine Wait();
  // Drops the routines, so the next step starts again from the body.
  void Reset();
  // One step; false once the sequence is done.
  bool Step();

 protected:
  // The sequence's own routine.
  virtual SeqRoutine Body() = 0;
  // Called with every failure of a nested routine or sequence, and with a cancel.
  virtual void OnException(std::exception_ptr error);
  void Record(std::exception_ptr error) { exception_ = std::move(error); }

 private:
  void Push(SeqYield&& yielded);

  using Frame = std::variant<SeqRoutine, std::shared_ptr<Sequence>>;
  std::vector<Frame> stack_;
  bool built_ = false;
  std::exception_ptr exception_;
};

}  // namespace kovrin
