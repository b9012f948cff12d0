#include "common/delay_utils.h"

#include <algorithm>

namespace rp {

void DelayUtils::DelayOneFrame(std::function<void()> callback) {
  if (!callback) return;
  DelayUtils* self = Instance();
  if (!self) return;
  // Like a routine on the manager's object: dies with it.
  Ref<DelayUtils> owner(self);
  self->engine().AtEndOfFrame([owner, callback = std::move(callback)] {
    if (owner) callback();
  });
}

void DelayUtils::DelaySeconds(float seconds, std::function<void()> callback) {
  if (!callback) return;
  if (DelayUtils* self = Instance()) self->Add(seconds, std::move(callback));
}

void DelayUtils::Add(float seconds, std::function<void()> callback) {
  timers_.push_back(Timer{std::max(0.0, double(seconds)), nextOrder_++, engine().time().frameCount, std::move(callback)});
}

void DelayUtils::Update() {
  if (timers_.empty()) return;
  const long frame = engine().time().frameCount;
  const double dt = engine().time().deltaTime;
  // Float frame times add up to a hair under the asked total; do not make that a frame late.
  constexpr double kSlack = 1e-6;
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->frameAsked != frame) it->remaining -= dt;
    if (it->frameAsked != frame && it->remaining <= kSlack) {
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  // Most overdue first is earliest due first.
  std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
    return a.remaining != b.remaining ? a.remaining < b.remaining : a.order < b.order;
  });
  Ref<DelayUtils> self(this);
  for (auto& t : due) {
    t.callback();
    if (!self) return;  // a callback destroyed the manager immediately
  }
}

}  // namespace rp
