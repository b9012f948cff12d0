#pragma once
// SalonPlayer: how the built-in player spends its coins, as a person would: from the home
// screen it opens the salon, taps every item it can pay for (waiting for each object to
// change), and goes back home.
#include "engine/routine/routine.h"

namespace rp {

class Button;
class DecorPanel;
class ItemDecor;
class PlayContext;

class SalonPlayer {
 public:
  // `ctx` must outlive the player.
  explicit SalonPlayer(PlayContext& ctx) : ctx_(ctx) {}

  // The home screen's salon button, when it can be tapped.
  Button* SalonButton() const;
  // Opens the salon, buys what the balance pays for, and returns home.
  Routine Shop();

 private:
  DecorPanel* Panel() const;
  // The first item on the tray the balance pays for, or null.
  ItemDecor* Affordable() const;
  // The salon's controls are up and take taps.
  bool ControlsReady() const;

  PlayContext& ctx_;
};

}  // namespace rp
