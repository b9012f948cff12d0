#pragma once
// AlbumPlayer: the built-in player's look at its photos and the photo screen's camera: it
// taps the camera at the end of a makeover and, when a run asks for it, opens the album
// from the home screen, opens the newest photo, closes it and goes back home.
#include "engine/routine/routine.h"

namespace rp {

class AlbumPanel;
class Button;
class PlayContext;

class AlbumPlayer {
 public:
  // `ctx` must outlive the player.
  explicit AlbumPlayer(PlayContext& ctx) : ctx_(ctx) {}

  // The photo screen's camera button, when it can be tapped.
  Button* CameraButton() const;
  // The home screen's album button, when it can be tapped.
  Button* AlbumButton() const;
  // Opens the album and its newest photo, then returns home.
  Routine Browse();

 private:
  AlbumPanel* Panel() const;

  PlayContext& ctx_;
};

}  // namespace rp
