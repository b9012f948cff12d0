#pragma once
// RunReport: a run of the game as its summary line reports it: the makeovers completed
// since the report began, the coins and album photos at the end, the frames played and the
// action kinds completed (an action is complete once the sequencer has gone on to another
// one, or its level's makeover is over). The built-in player, a session recording and its
// replay each keep one.
#include <optional>
#include <set>
#include <string>

#include "autoplay/autoplay_result.h"
#include "autoplay/current_action.h"
#include "engine/component.h"

namespace rp {

class Engine;

class RunReport : public Component {
 public:
  // A report on an object of its own that survives scene changes, counting from now.
  static RunReport* Attach(Engine& engine);

  void Awake() override;
  void Update() override;

  int levelsCompleted() const;
  long frames() const { return frames_; }
  const std::optional<ActionKey>& currentAction() const { return current_; }
  // The summary of the run so far; `errors` is the run's error count.
  AutoplayResult Result(int errors) const;

 private:
  int startCount_ = 0;
  long frames_ = 0;
  std::optional<ActionKey> current_;
  std::set<std::string> kinds_;
};

}  // namespace rp
