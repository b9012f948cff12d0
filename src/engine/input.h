#pragma once
// Pointer input: the mouse acts as the first touch. Events come from the platform (SDL)
// or are injected (tests, the built-in player) and are applied at the start of a frame.
// Screen coordinates are pixels with the origin at the bottom-left, y up.
#include <deque>

#include "engine/math.h"

namespace rp {

class Engine;

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Move;
  Vec2 position;  // screen pixels, origin bottom-left
};

class Input {
 public:
  // Queues an event for the next frame.
  void Inject(PointerEvent e) { queue_.push_back(e); }
  // Applies one frame's worth of queued events (called by the frame loop).
  void BeginFrame(Engine& engine);

  bool GetMouseButtonDown(int button = 0) const { return button == 0 && down_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && held_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && up_; }
  Vec2 mousePosition() const { return position_; }
  int touchCount() const { return held_ ? 1 : 0; }

 private:
  std::deque<PointerEvent> queue_;
  Vec2 position_;
  bool down_ = false, held_ = false, up_ = false;
};

}  // namespace rp
