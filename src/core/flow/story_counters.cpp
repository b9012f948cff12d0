/*
 * Keeps the story counters in the prefs store and decides whether the makeover that ended was a
 * replay. SetLevelStory takes the replay mark at the start, and UpdateCurrentLevelStory uses it at
 * the end.
 */
#include "core/flow/story_counters.h"

#include "core/save/save_progress_make_up.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace rp {

int StoryCounters::GetLevelStory() const { return prefs_.GetInt(kKeyLevelStory, 1); }

void StoryCounters::SetLevelStory(int _level) {
  prefs_.SetInt(kKeyLevelStory, _level);
  replayTakenFor_ = _level;
  replayAtStart_ = RecordSaysReplay(_level);
}

int StoryCounters::GetCurrentLevelStory() const { return prefs_.GetInt(kKeyCurrentLevelStory, 1); }

void StoryCounters::SetCurrentLevelStory(int _level) { prefs_.SetInt(kKeyCurrentLevelStory, _level); }

bool StoryCounters::RecordSaysReplay(int _level) {
  const SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  return save && save->CheckLevelIsReplay(_level);
}

void StoryCounters::UpdateCurrentLevelStory() {
  const int level = GetLevelStory();
  // The mark counts only for the level it was taken for. A new object holds 0 here while the
  // stored level survives, so the two can differ.
  if (replayTakenFor_ == level) {
    isReplay_ = replayAtStart_;
  } else {
    // Started without going through SetLevelStory: the record is all there is, and it has
    // just been marked complete.
    Log().warn("story: level {} ended without having been started as the level being played; taken as a replay", level);
    isReplay_ = RecordSaysReplay(level);
  }
  // With level 3 played and 3 stored, the next level becomes 4; replaying level 2 with 4 stored
  // tests 4 < 3 and changes nothing.
  if (GetCurrentLevelStory() < level + 1) SetCurrentLevelStory(level + 1);
  prefs_.Save();
}

}  // namespace rp
