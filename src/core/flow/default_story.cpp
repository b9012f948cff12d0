#include "core/flow/default_story.h"

#include "engine/prefs.h"

namespace rp {

int DefaultStory::GetLevelStory() const { return prefs_.GetInt(kKeyLevelStory, 1); }

void DefaultStory::SetLevelStory(int _level) { prefs_.SetInt(kKeyLevelStory, _level); }

int DefaultStory::GetCurrentLevelStory() const { return prefs_.GetInt(kKeyCurrentLevelStory, 1); }

void DefaultStory::UpdateCurrentLevelStory() {
  const int next = GetLevelStory() + 1;
  // Replaying an earlier level leaves the next level to play where it was.
  isReplay_ = prefs_.GetInt(kKeyCurrentLevelStory, 1) >= next;
  if (isReplay_) return;
  prefs_.SetInt(kKeyCurrentLevelStory, next);
  prefs_.Save();
}

}  // namespace rp
