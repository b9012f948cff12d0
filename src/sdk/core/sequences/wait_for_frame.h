#pragma once
// WaitForFrame: a sequence that ends after a given number of frames.
#include "sdk/core/sequences/sequence.h"

namespace kovrin {

class WaitForFrame : public Sequence {
 public:
  explicit WaitForFrame(int frames) : frames_(frames) {}

 protected:
  SeqRoutine Body() override;

 private:
  int frames_;
};

}  // namespace kovrin
