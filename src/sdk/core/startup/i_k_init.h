#pragma once
// IKInit: one step of SDK start-up. Init returns the step's routine, which the start-up
// sequence runs to its end on the main thread, a frame at a time.
#include "sdk/core/sequences/seq_routine.h"

namespace kovrin {

class IKInit {
 public:
  virtual ~IKInit() = default;
  virtual SeqRoutine Init() = 0;
};

}  // namespace kovrin
