#pragma once
// PlayWatchdog: notices when the built-in player gets nowhere. Every sign of progress (a
// tap that was answered, a pimple popped, a painted share that grew, a new action) resets
// it; game time without any counts up. It also keeps what the player is doing, so a
// stalled run can say where it stuck.
#include <string>

namespace rp {

class PlayWatchdog {
 public:
  // Game seconds without progress after which a run counts as stalled.
  static constexpr float kStallSeconds = 60;

  // Something moved on; `what` is kept as the last progress made.
  void Progress(std::string what);
  // What the player is trying now (for the stall report).
  void Doing(std::string what) { doing_ = std::move(what); }
  // Counts a frame of game time.
  void Tick(float dt) { since_ += dt; }

  bool stalled() const { return since_ >= kStallSeconds; }
  float sinceProgress() const { return since_; }
  const std::string& doing() const { return doing_; }
  const std::string& lastProgress() const { return last_; }

 private:
  float since_ = 0;
  std::string doing_ = "starting";
  std::string last_ = "none yet";
};

}  // namespace rp
