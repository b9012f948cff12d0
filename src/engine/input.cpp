#include "engine/input.h"

#include <algorithm>

namespace rp {

Touch* Input::Find(int pointerId) {
  for (Touch& t : touches_)
    if (t.fingerId == pointerId) return &t;
  return nullptr;
}

void Input::BeginFrame(Engine&) {
  down_ = up_ = false;
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                 touches_.end());
  frameStart_.clear();
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    frameStart_.push_back(t.position);
  }
  // Pointers that landed or lifted during this frame.
  std::vector<int> changed;
  auto hasChanged = [&changed](int id) { return std::find(changed.begin(), changed.end(), id) != changed.end(); };

  while (!queue_.empty()) {
    const PointerEvent e = queue_.front();
    if (hasChanged(e.pointerId)) break;
    queue_.pop_front();
    if (applied_) applied_(e);
    if (e.pointerId == 0) position_ = e.position;
    Touch* t = Find(e.pointerId);
    switch (e.type) {
      case PointerEvent::Type::Down:
        if (t) {  // a press while held (its release went missing): just a move
          t->position = e.position;
          break;
        }
        touches_.push_back({e.pointerId, e.position, {}, TouchPhase::Began});
        changed.push_back(e.pointerId);
        if (e.pointerId == 0) down_ = held_ = true;
        break;
      case PointerEvent::Type::Move:
        if (t) t->position = e.position;
        break;
      case PointerEvent::Type::Up:
        if (!t) break;  // a release with no press: nothing to end
        t->position = e.position;
        t->phase = TouchPhase::Ended;
        changed.push_back(e.pointerId);
        if (e.pointerId == 0) {
          up_ = true;
          held_ = false;
        }
        break;
    }
  }

  // Touches that began this frame were appended after those in frameStart_.
  for (size_t i = 0; i < touches_.size(); ++i) {
    Touch& t = touches_[i];
    t.deltaPosition = i < frameStart_.size() ? t.position - frameStart_[i] : Vec2{};
    if (t.phase == TouchPhase::Stationary && !(t.deltaPosition == Vec2{})) t.phase = TouchPhase::Moved;
  }
}

}  // namespace rp
