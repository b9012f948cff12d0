#pragma once
// KovrinSDKInit: the start-up step that starts the attribution bridge (with the data pool
// and the player's self-defined properties it fills), then waits a frame.
#include "sdk/core/startup/i_k_init.h"

namespace kovrin {

class IKAttribution;
class KDataPool;
class KSelfDefineProperties;

class KovrinSDKInit : public IKInit {
 public:
  KovrinSDKInit(IKAttribution& attribution, KDataPool& pool, KSelfDefineProperties& selfDefine)
      : attribution_(attribution), pool_(pool), selfDefine_(selfDefine) {}
  SeqRoutine Init() override;

 private:
  IKAttribution& attribution_;
  KDataPool& pool_;
  KSelfDefineProperties& selfDefine_;
};

}  // namespace kovrin
