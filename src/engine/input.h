#pragma once
// Pointer input: the mouse acts as the first touch. Events come from the platform (SDL)
// or are injected (tests, the built-in player) and are applied at the start of a frame.
// Screen coordinates are pixels with the origin at the bottom-left, y up.
//
// A frame never swallows a press or a release: each pointer lands or lifts at most once a
// frame, so a Down and an Up queued together show as GetMouseButtonDown (with the button
// held) in one frame and GetMouseButtonUp in the next. Once a pointer has landed or lifted
// in a frame, its next event and every event queued after it wait for the next frame, so
// the order of events is kept and a new touch begins where the finger landed.
#include <deque>
#include <functional>
#include <vector>

#include "engine/math.h"

namespace rp {

class Engine;

struct PointerEvent {
  enum class Type { Down, Move, Up };
  Type type = Type::Move;
  Vec2 position;      // screen pixels, origin bottom-left
  int pointerId = 0;  // 0: the mouse or the first finger; other fingers 1, 2, ...
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen this frame.
struct Touch {
  int fingerId = 0;     // the pointerId of its events
  Vec2 position;        // screen pixels
  Vec2 deltaPosition;   // moved since the previous frame
  TouchPhase phase = TouchPhase::Ended;
};

class Input {
 public:
  // Queues an event for the next frame.
  void Inject(PointerEvent e) { queue_.push_back(e); }
  // Applies one frame's worth of queued events (called by the frame loop).
  void BeginFrame(Engine& engine);
  // Called with every event as a frame applies it, in order (a session recording listens
  // here); empty: nobody listens.
  void SetAppliedObserver(std::function<void(const PointerEvent&)> observer) { applied_ = std::move(observer); }

  // Button 0 is the mouse's left button, or the first finger; other buttons never press.
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && down_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && held_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && up_; }
  // Where pointer 0 last was (kept after it lifts; a hovering mouse moves it too).
  Vec2 mousePosition() const { return position_; }

  // Fingers of this frame, in the order they landed, including those that lifted during
  // it (phase Ended, gone the frame after). A mouse with its button held is a finger.
  int touchCount() const { return int(touches_.size()); }
  // The touch at index i (0 is the first touch); a default, ended touch when out of range.
  Touch GetTouch(int i) const { return i >= 0 && i < touchCount() ? touches_[size_t(i)] : Touch{}; }
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  Touch* Find(int pointerId);

  std::deque<PointerEvent> queue_;
  std::function<void(const PointerEvent&)> applied_;
  std::vector<Touch> touches_;
  std::vector<Vec2> frameStart_;  // where each touch carried over from the last frame began this one
  Vec2 position_;
  bool down_ = false, held_ = false, up_ = false;
};

}  // namespace rp
