#pragma once
// DelayUtils: the one place where the game waits. Both delays run on the manager's own
// object, so they outlive whoever asked; neither can be cancelled, so a callback must
// tolerate running after its asker is gone (check a Ref).
#include <cstdint>
#include <functional>
#include <vector>

#include "common/singleton_dont_destroy.h"

namespace rp {

class DelayUtils : public SingletonDontDestroy<DelayUtils> {
 public:
  static constexpr const char* kTypeName = "DelayUtils";

  // Calls `callback` at the end of the current frame, after it has been drawn.
  static void DelayOneFrame(std::function<void()> callback);
  // Calls `callback` after `seconds` of game time (held while the time scale is 0). Never
  // inside this call: the earliest is the manager's Update of a later frame. Callbacks
  // due in the same frame run in due-time order, first asked first for equal times.
  static void DelaySeconds(float seconds, std::function<void()> callback);

  // Delays still waiting.
  size_t pendingCount() const { return timers_.size(); }

  void Update() override;

 private:
  struct Timer {
    double remaining;   // game seconds still to wait
    uint64_t order;     // ask order, for equal due times
    long frameAsked;    // not counted down in the frame that asked
    std::function<void()> callback;
  };
  void Add(float seconds, std::function<void()> callback);

  std::vector<Timer> timers_;
  uint64_t nextOrder_ = 0;
};

}  // namespace rp
