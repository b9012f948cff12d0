#pragma once
// AdPlayer: how the built-in player meets the ads, as a person would. It answers the
// consent form with Accept. On the run's first end screen that offers the video it closes
// a video early (no reward), then watches the next to its reward; on later end screens it
// picks, by the seed, between collecting at once and watching to the reward; so it does on
// each bonus challenge's result screen. A video that did not come (no ad) leaves the plain
// collect. A video on screen is watched until its
// close button shows, or closed early with its small close mark. The house ad is
// photographed once under each name it is watched with ("house_ad" unless told), and so is
// the consent form ("consent").
#include <set>
#include <string>

#include "engine/routine/routine.h"

namespace rp {

class Button;
class HouseAdOverlay;
class PlayContext;

class AdPlayer {
 public:
  // `ctx` must outlive the player.
  explicit AdPlayer(PlayContext& ctx) : ctx_(ctx) {}

  // The consent form's Accept button, when it can be tapped.
  Button* ConsentAnswer() const;
  // The rewarded video on screen, or null.
  HouseAdOverlay* Video() const;
  // Watches the video on screen (to its end or, when so chosen, closed early); `shot` names
  // its photograph (a name that outlives the routine).
  Routine WatchVideo(const char* shot = "house_ad");
  // Of an end screen's two buttons (`reward` null when not offered or not tappable), the
  // one to tap now; `visit` tells one end screen from the next.
  Button* EndScreenChoice(int visit, Button* collect, Button* reward);
  // The same for a bonus challenge's result screen (`visit`: the challenge's number).
  Button* BonusResultChoice(int visit, Button* collect, Button* reward);

 private:
  // What happened on one screen that offers a video.
  struct Offer {
    int visit = -1;          // the screen the choices are for
    int videosAsked = 0;     // videos asked for on it
    bool videoShown = false; // a video came since the last ask
    bool watch = false;      // a video is to be watched here (the bonus result's pick)
  };

  // Moves `offer` on to `visit`; true when that is a screen not met before.
  static bool Meet(Offer& offer, int visit);
  // A video was asked for and none came: no ad.
  static bool NoAdCame(const Offer& offer) { return offer.videosAsked > 0 && !offer.videoShown; }
  // Asks for a video on `offer`'s screen, to be closed early or watched to its reward.
  Button* AskVideo(Offer& offer, Button* reward, bool early);

  // Frames waited after closing a video early (the next ad loads meanwhile).
  static constexpr int kFramesAfterEarlyClose = 150;

  PlayContext& ctx_;
  Offer endScreen_, bonusResult_;
  Offer* asking_ = nullptr;   // the screen of the last video asked for
  int screensSeen_ = 0;       // end screens met in this run
  bool closeEarly_ = false;   // the video asked for is to be closed early
  std::set<std::string> photographed_;
};

}  // namespace rp
