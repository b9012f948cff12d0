#pragma once
// One story level played in this process by the built-in player on a drawing headless
// engine with the whole game on it. Its data and screenshots go to a fresh folder; the main
// scene is loaded and, when the loading bar is full, the level starts as the story list's
// button starts it, with the character the game's list holds at the level's place.
#include <set>
#include <string>

#include "autoplay/error_counter.h"
#include "engine/engine.h"
#include "support/temp_dir.h"

namespace rp {
class AutoPlayer;
}

namespace rp::test {

class StoryLevelRun {
 public:
  // `name` names the run's folder; `seed` is the built-in player's.
  StoryLevelRun(const std::string& name, int level, unsigned seed);
  StoryLevelRun(const StoryLevelRun&) = delete;
  StoryLevelRun& operator=(const StoryLevelRun&) = delete;

  // False when the main scene did not load (there is then nothing to play).
  bool started() const { return player_ != nullptr; }
  // The name of the character the game's list holds for the level ("" when it holds none).
  std::string character() const;
  // Ticks frames of 1/60 s until the game quits or `frameCap` frames have passed.
  void Play(long frameCap);
  // Checks that the player took the level to its end, without a stall or an error, through
  // every kind in `kinds` (and no other), and that the level's record is complete after
  // `steps` steps.
  void ExpectCompleted(const std::set<std::string>& kinds, int steps);

  // The moments photographed, each screenshot's file name without its leading count
  // ("end_screen.png").
  std::set<std::string> Moments();

 private:
  int level_;
  TempDir dir_;
  ErrorCounter errors_;  // before the engine, so that its start-up errors count
  Engine engine_;
  AutoPlayer* player_ = nullptr;
};

}  // namespace rp::test
