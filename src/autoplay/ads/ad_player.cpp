/*
 * Chooses between collecting and asking for a video, then sees the video through. The choice
 * methods only return a button; the caller taps it. When that is the reward button, AskVideo has
 * already noted the screen in asking_ and the manner in closeEarly_, and WatchVideo reads both
 * once the video is up. If no video was watched since the ask, the next choice on that screen
 * falls back to collect.
 */
#include "autoplay/ads/ad_player.h"

#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "platform/consent/consent_dialog.h"
#include "platform/mediation/house_ad_overlay.h"

namespace rp {

Button* AdPlayer::ConsentAnswer() const {
  ConsentDialog* dialog = ctx_.engine().scene().FindObjectOfType<ConsentDialog>();
  Button* accept = dialog ? dialog->buttonAccept.get() : nullptr;
  if (!ctx_.Tappable(accept)) return nullptr;
  Screenshots::Take(ctx_.engine(), "consent");
  return accept;
}

HouseAdOverlay* AdPlayer::Video() const { return ctx_.engine().scene().FindObjectOfType<HouseAdOverlay>(); }

// The same visit keeps its counts, a different one starts from zero. The initial visit is -1, so a
// first visit numbered 0 still counts as new.
bool AdPlayer::Meet(Offer& offer, int visit) {
  if (visit == offer.visit) return false;
  offer = Offer{visit, 0, false, false};
  return true;
}

Button* AdPlayer::AskVideo(Offer& offer, Button* reward, bool early) {
  closeEarly_ = early;
  // Cleared on each ask, or an earlier video would hide that the new one did not come.
  offer.videoShown = false;
  ++offer.videosAsked;
  asking_ = &offer;
  return reward;
}

// Called again after each video. With videos coming, the first screen goes: 0 asked, close early;
// 1 asked, watch to the reward; 2 asked, collect.
Button* AdPlayer::EndScreenChoice(int visit, Button* collect, Button* reward) {
  if (Meet(endScreen_, visit)) ++screensSeen_;
  const int asked = endScreen_.videosAsked;
  if (!reward || NoAdCame(endScreen_) || asked >= 2) return collect;
  // The run's first end screen: a video closed early, then one watched to its reward.
  if (screensSeen_ == 1) return AskVideo(endScreen_, reward, asked == 0);
  // Later ones: collect or watch, by the seed.
  if (asked > 0 || ctx_.Choose(2) == 0) return collect;
  return AskVideo(endScreen_, reward, false);
}

Button* AdPlayer::BonusResultChoice(int visit, Button* collect, Button* reward) {
  // Watch or collect, chosen by the seed once per challenge.
  if (Meet(bonusResult_, visit)) bonusResult_.watch = reward && ctx_.Choose(2) == 0;
  // At most one video per challenge: after the first ask the answer is collect, whether or not it
  // came.
  if (!reward || !bonusResult_.watch || bonusResult_.videosAsked > 0) return collect;
  return AskVideo(bonusResult_, reward, false);
}

Routine AdPlayer::WatchVideo(const char* shot) {
  HouseAdOverlay* video = Video();
  if (!video) co_return;
  if (asking_) asking_->videoShown = true;
  Ref<HouseAdOverlay> shown(video);
  const bool early = closeEarly_;
  ctx_.Doing(early ? "watching a video, to close it early" : "watching a video to its reward");
  Routine skipShows = PlayContext::Until([this, shown] {
    return !shown || ctx_.Tappable(shown->buttonSkip.get()) || ctx_.Tappable(shown->buttonClose.get());
  });
  co_await skipShows;
  if (shown && photographed_.insert(shot).second) Screenshots::Take(ctx_.engine(), shot);
  // If only the close button is up by now, an early close falls through to the ordinary ending
  // below.
  if (shown && early && ctx_.Tappable(shown->buttonSkip.get())) {
    co_await ctx_.Tap(Ref<Button>(shown->buttonSkip.get()), "the early close of the video");
    // A moment before asking again, as a person would, while the next ad loads.
    Routine breath = PlayContext::Frames(kFramesAfterEarlyClose);
    co_await breath;
    co_return;
  }
  Routine over = PlayContext::Until([this, shown] { return !shown || ctx_.Tappable(shown->buttonClose.get()); });
  co_await over;
  if (!shown) co_return;
  ctx_.Progress("a video watched to its reward");
  co_await ctx_.Tap(Ref<Button>(shown->buttonClose.get()), "the close of the video, its reward earned");
}

}  // namespace rp
