#pragma once
// BonusPlayer: how the built-in player plays a bonus challenge, with taps only: the go
// button on the challenge card, then in every turn one option (picked by the seed) and its
// apply button, and Collect on the result screen. It photographs each stage on the way.
#include "engine/routine/routine.h"

namespace rp {

class BonusLevelPanel;
class Button;
class PlayContext;

class BonusPlayer {
 public:
  // `ctx` must outlive the player.
  explicit BonusPlayer(PlayContext& ctx) : ctx_(ctx) {}

  // The challenge card's go button, when it can be tapped.
  Button* GoButton() const;
  // Plays the challenge from its card to the tap on Collect.
  Routine Play();

 private:
  BonusLevelPanel* Screen() const;

  PlayContext& ctx_;
};

}  // namespace rp
