#include "core/flow/default_story.h"

#include "engine/prefs.h"

namespace rp {

int DefaultStory::GetLevelStory() const { return prefs_.GetInt(kKeyLevelStory, 1); }

void DefaultStory::UpdateCurrentLevelStory() {
  const int next = GetLevelStory() + 1;
  // Replaying an earlier level leaves the next level to play where it was.
  if (prefs_.GetInt(kKeyCurrentLevelStory, 1) >= next) return;
  prefs_.SetInt(kKeyCurrentLevelStory, next);
  prefs_.Save();
}

}  // namespace rp
