#pragma once
// RunReport: a run of the game as its summary line reports it: the makeovers completed
// since the report began, the coins and album photos at the end, the frames played and the
// action kinds completed (an action is complete once the sequencer has gone on to another
// one, or its level's makeover is over; the kinds of the tools it handed over to, such as the
// second nose brush, complete with it). The built-in player, a session recording and its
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
  // Notes the kind of the tool the tool box has out, when it serves another kind than the
  // current action (a tool handed over to).
  void NoteToolOut();

  std::optional<ActionKey> current_;
  std::set<TypeOfAction> toolsOut_;  // kinds of the tools handed over to in the current action
  std::set<std::string> kinds_;
};

}  // namespace rp
