#pragma once
// AdPlayer: how the built-in player meets the ads, as a person would. It answers the
// consent form with Accept. On the run's first end screen that offers the video it closes
// a video early (no reward), then watches the next to its reward; on later end screens it
// picks, by the seed, between collecting at once and watching to the reward. A video that
// did not come (no ad) leaves the plain collect. A video on screen is watched until its
// close button shows, or closed early with its small close mark. The house ad is
// photographed ("house_ad") once, and so is the consent form ("consent").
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
  // Watches the video on screen (to its end or, when so chosen, closed early).
  Routine WatchVideo();
  // Of an end screen's two buttons (`reward` null when not offered or not tappable), the
  // one to tap now; `visit` tells one end screen from the next.
  Button* EndScreenChoice(int visit, Button* collect, Button* reward);

 private:
  // Frames waited after closing a video early (the next ad loads meanwhile).
  static constexpr int kFramesAfterEarlyClose = 150;

  PlayContext& ctx_;
  int visit_ = -1;            // the end screen the choices below are for
  int screensSeen_ = 0;       // end screens met in this run
  int videosAsked_ = 0;       // videos asked for on it
  bool closeEarly_ = false;   // the video asked for is to be closed early
  bool videoShown_ = false;   // a video came since the last ask
  bool photographed_ = false;
};

}  // namespace rp
