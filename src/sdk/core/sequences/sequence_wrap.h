#pragma once
// SequenceWrap: a sequence around a given routine, with a failure callback (`ifDropOut`)
// in place of recording: a nested routine that throws is reported to the callback, popped
// at the next frame, and its parent routine goes on. Without a callback, failures are
// recorded as by any sequence. SDK start-up runs this way, so one failing step does not
// stop the steps after it.
#include <functional>

#include "sdk/core/sequences/sequence.h"

namespace kovrin {

class SequenceWrap : public Sequence {
 public:
  using MakeRoutine = std::function<SeqRoutine()>;
  using DropOut = std::function<void(std::exception_ptr)>;

  explicit SequenceWrap(MakeRoutine routine, DropOut ifDropOut = {})
      : routine_(std::move(routine)), ifDropOut_(std::move(ifDropOut)) {}

 protected:
  SeqRoutine Body() override { return routine_(); }
  void OnException(std::exception_ptr error) override;

 private:
  MakeRoutine routine_;
  DropOut ifDropOut_;
};

}  // namespace kovrin
