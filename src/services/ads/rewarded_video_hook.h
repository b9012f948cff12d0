#pragma once
// RewardedVideoHook: the engine's rewarded video, installed by the ad manager at start-up
// and by tests as a fake; null until then.
#include <memory>

#include "services/ads/i_rewarded_video.h"

namespace rp {

class Engine;

class RewardedVideoHook {
 public:
  static IRewardedVideo* Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IRewardedVideo> video);

 private:
  std::shared_ptr<IRewardedVideo> video_;
};

}  // namespace rp
