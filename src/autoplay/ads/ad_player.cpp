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

Button* AdPlayer::EndScreenChoice(int visit, Button* collect, Button* reward) {
  if (visit != visit_) {
    visit_ = visit;
    ++screensSeen_;
    videosAsked_ = 0;
    videoShown_ = false;
  }
  // A video asked for that never came: no ad, so the plain collect.
  const bool noAdCame = videosAsked_ > 0 && !videoShown_;
  if (!reward || noAdCame || videosAsked_ >= 2) return collect;
  if (screensSeen_ == 1) {
    // The run's first end screen: a video closed early, then one watched to its reward.
    closeEarly_ = videosAsked_ == 0;
  } else {
    // Later ones: collect or watch, by the seed.
    if (videosAsked_ > 0 || ctx_.Choose(2) == 0) return collect;
    closeEarly_ = false;
  }
  videoShown_ = false;
  ++videosAsked_;
  return reward;
}

Routine AdPlayer::WatchVideo() {
  HouseAdOverlay* video = Video();
  if (!video) co_return;
  videoShown_ = true;
  Ref<HouseAdOverlay> shown(video);
  const bool early = closeEarly_;
  ctx_.Doing(early ? "watching a video, to close it early" : "watching a video to its reward");
  Routine skipShows = PlayContext::Until([this, shown] {
    return !shown || ctx_.Tappable(shown->buttonSkip.get()) || ctx_.Tappable(shown->buttonClose.get());
  });
  co_await skipShows;
  if (shown && !photographed_) {
    Screenshots::Take(ctx_.engine(), "house_ad");
    photographed_ = true;
  }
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
