#pragma once
// KovrinSDKInit: the start-up step that starts the attribution bridge, then waits a frame.
#include "sdk/core/startup/i_k_init.h"

namespace kovrin {

class IKAttribution;

class KovrinSDKInit : public IKInit {
 public:
  explicit KovrinSDKInit(IKAttribution& attribution) : attribution_(attribution) {}
  SeqRoutine Init() override;

 private:
  IKAttribution& attribution_;
};

}  // namespace kovrin
