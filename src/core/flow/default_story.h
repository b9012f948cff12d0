#pragma once
// The story stand-in used until the story manager is attached: the same two stored
// counters, "LEVELSTORY" (level being played, default 1) and "CURRENT_LEVEL_STORY" (next
// level to play, default 1).
#include "core/flow/i_story.h"

namespace rp {

class Prefs;

class DefaultStory : public IStory {
 public:
  static constexpr const char* kKeyLevelStory = "LEVELSTORY";
  static constexpr const char* kKeyCurrentLevelStory = "CURRENT_LEVEL_STORY";

  // `prefs` must outlive this object (both belong to one engine).
  explicit DefaultStory(Prefs& prefs) : prefs_(prefs) {}
  int GetLevelStory() const override;
  void SetLevelStory(int _level) override;
  int GetCurrentLevelStory() const override;
  // Raises "CURRENT_LEVEL_STORY" to LEVELSTORY + 1 when it is lower, and flushes.
  void UpdateCurrentLevelStory() override;
  bool IsReplay() const override { return isReplay_; }

 private:
  Prefs& prefs_;
  bool isReplay_ = false;
};

}  // namespace rp
