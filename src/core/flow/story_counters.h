#pragma once
// StoryCounters: the two stored story counters and the rule that advances them, shared by
// every part of the game through GameFlowHooks::story() (the story manager shows them as
// its own). Setting a counter does not flush the store; advancing after a makeover does,
// so a finished level is never offered again after a crash. Whether the finished makeover
// was a replay is read from the level's saved record when the level starts, since the
// record is marked complete before the counters advance.
#include "core/flow/i_story_levels.h"

namespace rp {

class Prefs;

class StoryCounters : public IStoryLevels {
 public:
  // `prefs` must outlive the counters (both belong to one engine).
  explicit StoryCounters(Prefs& prefs) : prefs_(prefs) {}

  int GetLevelStory() const override;
  // The level becomes the one being played; its record's replay mark is taken now.
  void SetLevelStory(int _level) override;
  int GetCurrentLevelStory() const override;
  void SetCurrentLevelStory(int _level);
  // A makeover of the level being played ended: the next level to play becomes that level
  // + 1 when it was lower; the counters are flushed.
  void UpdateCurrentLevelStory() override;
  bool IsReplay() const override { return isReplay_; }

 private:
  // The replay mark of the level's record as it stands (false without a record).
  static bool RecordSaysReplay(int _level);

  Prefs& prefs_;
  bool isReplay_ = false;
  int replayTakenFor_ = 0;  // the level whose replay mark was taken when it started (0: none)
  bool replayAtStart_ = false;
};

}  // namespace rp
