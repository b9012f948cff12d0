#pragma once
// StoryPlayer: how the built-in player gets through the story screens, as a person would:
// it reads each story line to the end and taps the screen to go on, taps the help button
// once the character has asked, and picks a level from the story list when the list is
// all it has (every level finished, the home screen says "See you soon").
#include <string>

#include "engine/ref.h"
#include "engine/routine/routine.h"

namespace rp {

class Button;
class PlayContext;
class TextController;

class StoryPlayer {
 public:
  // `ctx` must outlive the player.
  explicit StoryPlayer(PlayContext& ctx) : ctx_(ctx) {}

  // A story line on screen that has been typed out and waits for the tap that goes on.
  TextController* WaitingLine() const;
  // Taps the screen over the line (its caption), once; the line's screenshot is taken first.
  Routine TapLine(Ref<TextController> line);
  // The help button, when the plea is complete and the button can be tapped.
  Button* HelpButton() const;
  // On an open story list, the button of the level to play: the first one not finished,
  // else the first level.
  Button* ListChoice() const;

 private:
  PlayContext& ctx_;
  int linesLevel_ = 0;  // the level whose lines are being counted
  int linesRead_ = 0;   // lines of that level read so far
};

}  // namespace rp
