/*
 * Brings up the ad manager first; only when there is one does it create the consent manager and
 * install a rewarded video bound to it.
 */
#include "services/ads/install_ads.h"

#include <memory>

#include "services/ads/ads_manager.h"
#include "services/ads/ads_rewarded_video.h"
#include "services/ads/rewarded_video_hook.h"
#include "services/ads/ump_manager.h"

namespace rp {

AdsManager* InstallAds(Engine& engine) {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return nullptr;
  UMPManager::Instance();
  RewardedVideoHook::Set(engine, std::make_shared<AdsRewardedVideo>(*ads));
  return ads;
}

}  // namespace rp
