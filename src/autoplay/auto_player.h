#pragma once
// AutoPlayer: the built-in player (--autoplay). Every frame it looks at the screen as a
// person would and plays with its one finger only: start on the home screen, each action's
// tool through the strategy for its kind (StrategyTable), then the buttons that follow
// (next, done for final picks, Collect on the step-done panel and on the end screen, or its
// video when the seed says so; the consent form and the videos through AdPlayer). It
// stops after the makeovers it was asked for (all story levels when asked for 0) and quits
// the game the normal way; when nothing moves on for a minute of game time the watchdog
// logs which action stalled and quits too. A screenshot is taken of every screen it meets
// and at the end of each step. Once in a run it tries the settings on the home screen and
// leaves a makeover part-way through the quit popup, then plays that level on (only a
// makeover that the start button brings back: not a level launched out of turn).
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "autoplay/action_strategy.h"
#include "autoplay/ads/ad_player.h"
#include "autoplay/autoplay_result.h"
#include "autoplay/play_context.h"
#include "autoplay/current_action.h"
#include "autoplay/run_report.h"
#include "autoplay/album/album_player.h"
#include "autoplay/bonus/bonus_player.h"
#include "autoplay/popups/popup_player.h"
#include "autoplay/salon/salon_player.h"
#include "autoplay/story/story_player.h"
#include "core/data/type_of_action.h"
#include "engine/component.h"
#include "engine/routine/routine_handle.h"

namespace rp {

class Button;
class Engine;

class AutoPlayer : public Component {
 public:
  struct Settings {
    int levels = 0;     // makeovers to complete; 0: every story level
    unsigned seed = 1;  // seed of the player's choices: the options it picks, where it taps
    bool shopSalon = false;    // back home after a makeover, spend the coins in the salon
    bool browseAlbum = false;  // back home after a makeover, look at the newest photo
  };

  // Puts a player into the running game (on an object of its own that survives scene
  // changes). The game's main scene must be loaded first.
  static AutoPlayer* Attach(Engine& engine, Settings settings);

  void Start() override;
  // Counts the frame and game time; quits the game when the watchdog has seen a stall.
  void Update() override;

  // Makeovers completed since the player started.
  int levelsCompleted() const;
  // Makeovers it is to complete.
  int levelsWanted() const;
  // The player is done: every makeover asked for is complete, or it stopped on a stall.
  bool finished() const { return finished_; }
  bool stalled() const { return stalled_; }
  // The run's report; `errors` is the error count of the run (ErrorCounter).
  AutoplayResult Result(int errors) const;

 private:
  Routine PlayGame();
  // Starts the strategy of the current action when the sequencer has moved on.
  void FollowAction();
  void StopStrategy();
  // The buttons a person would tap next, when up and tappable.
  Button* PlayButton() const;
  Button* NextButton() const;
  Button* DoneButton() const;
  Button* CollectButton() const;
  // The step-done panel is up (or on its way up or down).
  bool StepPanelUp() const;
  // The level being played is the one the home screen's start button plays.
  bool StartResumes() const;
  Button* EndCollectButton() const;
  Button* EndRewardButton() const;
  // Photographs a screen the first time it shows after another one.
  void PhotographScreens();
  void Stop(bool stalled);

  Settings settings_;
  std::unique_ptr<PlayContext> ctx_;
  std::unique_ptr<StoryPlayer> story_;
  std::unique_ptr<SalonPlayer> salon_;
  std::unique_ptr<AlbumPlayer> album_;
  std::unique_ptr<PopupPlayer> popups_;
  std::unique_ptr<BonusPlayer> bonus_;
  std::unique_ptr<AdPlayer> ads_;
  int shoppedAfter_ = 0;  // makeovers completed when the player last shopped
  int browsedAfter_ = 0;  // makeovers completed when the player last opened the album
  std::unique_ptr<ActionStrategy> strategy_;
  RoutineHandle strategyRun_;
  std::optional<ActionKey> current_;
  RunReport* report_ = nullptr;  // the run as its summary line reports it
  long actionSince_ = 0;         // the frame current_ began
  int wanted_ = 0;
  std::optional<ActionKey> stepShotAt_;  // the step end last photographed
  std::string screenShown_;      // the screen photographed last
  bool finished_ = false;
  bool stalled_ = false;
};

}  // namespace rp
