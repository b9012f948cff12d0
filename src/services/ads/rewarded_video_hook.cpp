/*
 * Keeps the rewarded video in a service of the engine, which shares its ownership; setting another
 * replaces it.
 */
#include "services/ads/rewarded_video_hook.h"

#include "engine/engine.h"

namespace rp {

IRewardedVideo* RewardedVideoHook::Of(Engine& engine) { return engine.Service<RewardedVideoHook>().video_.get(); }

void RewardedVideoHook::Set(Engine& engine, std::shared_ptr<IRewardedVideo> video) {
  engine.Service<RewardedVideoHook>().video_ = std::move(video);
}

}  // namespace rp
