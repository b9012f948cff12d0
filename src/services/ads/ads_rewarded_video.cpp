/*
 * Turns the ad manager's separate signals into one answer for each request. The caller's callback
 * waits in a shared Pending: the reward finishes it with true, the no-ad notice or a video's close
 * with false, and the first to arrive wins.
 */
#include "services/ads/ads_rewarded_video.h"

#include "engine/log.h"
#include "services/ads/ads_manager.h"

namespace rp {

void AdsRewardedVideo::Pending::Finish(bool rewarded) {
  // The callback is moved out before it runs, so the close that follows a reward finds nothing to
  // call, and a callback that asks for another video does not lose the new one.
  std::function<void(bool)> ended = std::move(done);
  done = nullptr;
  if (ended) ended(rewarded);
}

AdsRewardedVideo::AdsRewardedVideo(AdsManager& ads) : ads_(&ads) {
  std::weak_ptr<Pending> pending = pending_;
  auto unrewarded = [pending] {
    if (auto p = pending.lock()) p->Finish(false);
  };
  noAd_ = ads.ShowTextNotiNoAdAvailable.Subscribe([unrewarded](const std::string&) { unrewarded(); });
  closed_ = ads.onVideoClosed.Subscribe(unrewarded);
}

AdsRewardedVideo::~AdsRewardedVideo() {
  if (AdsManager* ads = ads_.get()) {
    ads->ShowTextNotiNoAdAvailable.Unsubscribe(noAd_);
    ads->onVideoClosed.Unsubscribe(closed_);
  }
}

void AdsRewardedVideo::ShowVideo(const std::string& placement, std::function<void(bool rewarded)> done) {
  AdsManager* ads = ads_.get();
  const std::optional<RewardFor> rewardFor = RewardForNamed(placement);
  if (!rewardFor) Log().error("ads: \"{}\" is no placement of a rewarded video", placement);
  if (!ads || !rewardFor || !ads->HIEN_QC()) {
    if (done) done(false);
    return;
  }
  pending_->Finish(false);
  // Stored before the request goes out, because the no-ad notice can be raised during that call.
  pending_->done = std::move(done);
  std::weak_ptr<Pending> pending = pending_;
  ads->ShowVideo(
      [pending] {
        if (auto p = pending.lock()) p->Finish(true);
      },
      *rewardFor);
}

}  // namespace rp
