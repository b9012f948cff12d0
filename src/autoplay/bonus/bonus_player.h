#pragma once
// BonusPlayer: how the built-in player plays a bonus challenge, with taps only: the go
// button on the challenge card, then in every turn one option (picked by the seed) and its
// apply button, and on the result screen Collect or, when the seed says so, the video that
// doubles the coins (watched to its reward; Collect when no video came). It photographs
// each stage on the way.
#include "engine/routine/routine.h"

namespace rp {

class AdPlayer;
class BonusLevelPanel;
class Button;
class PlayContext;

class BonusPlayer {
 public:
  // `ctx` and `ads` must outlive the player.
  BonusPlayer(PlayContext& ctx, AdPlayer& ads) : ctx_(ctx), ads_(ads) {}

  // The challenge card's go button, when it can be tapped.
  Button* GoButton() const;
  // Plays the challenge from its card to the coins taken.
  Routine Play();

 private:
  BonusLevelPanel* Screen() const;

  PlayContext& ctx_;
  AdPlayer& ads_;
};

}  // namespace rp
