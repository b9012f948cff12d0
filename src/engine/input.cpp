#include "engine/input.h"

namespace rp {

void Input::BeginFrame(Engine&) {
  down_ = up_ = false;
  // A press and its release in the same frame would be invisible to a game that polls
  // GetMouseButton; apply events until the button state flips twice, keep the rest.
  while (!queue_.empty()) {
    PointerEvent e = queue_.front();
    if ((e.type == PointerEvent::Type::Down && (down_ || up_)) || (e.type == PointerEvent::Type::Up && up_)) break;
    queue_.pop_front();
    position_ = e.position;
    if (e.type == PointerEvent::Type::Down) { down_ = true; held_ = true; }
    if (e.type == PointerEvent::Type::Up && held_) { up_ = true; held_ = false; }
  }
}

}  // namespace rp
