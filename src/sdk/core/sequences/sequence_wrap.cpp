/*
 * Routes failures, and cancels too, to the callback when one is set.
 */
#include "sdk/core/sequences/sequence_wrap.h"

namespace kovrin {

void SequenceWrap::OnException(std::exception_ptr error) {
  if (ifDropOut_) ifDropOut_(std::move(error));
  else Sequence::OnException(std::move(error));
}

}  // namespace kovrin
