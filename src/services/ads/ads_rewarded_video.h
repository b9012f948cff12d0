#pragma once
// AdsRewardedVideo: the screens' rewarded video served by the ad manager. Each request
// ends once: rewarded when the ad manager grants the reward, not rewarded when no ad was
// ready, when the video closed without its reward, when the ad switch is off (then
// nothing is shown, not even the no-ad notice), or when a newer request took its place.
#include <functional>
#include <memory>
#include <string>

#include "common/listener_list.h"
#include "engine/ref.h"
#include "services/ads/i_rewarded_video.h"

namespace rp {

class AdsManager;

class AdsRewardedVideo : public IRewardedVideo {
 public:
  // `ads` must be the running game's manager; the video listens to it while both live.
  explicit AdsRewardedVideo(AdsManager& ads);
  AdsRewardedVideo(const AdsRewardedVideo&) = delete;
  AdsRewardedVideo& operator=(const AdsRewardedVideo&) = delete;
  ~AdsRewardedVideo() override;

  void ShowVideo(const std::string& placement, std::function<void(bool rewarded)> done) override;

 private:
  // The request waiting for its end.
  struct Pending {
    std::function<void(bool)> done;
    void Finish(bool rewarded);
  };

  Ref<AdsManager> ads_;
  std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
  ListenerId noAd_ = 0, closed_ = 0;
};

}  // namespace rp
