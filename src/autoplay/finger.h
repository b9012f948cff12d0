#pragma once
// Finger: the built-in player's one finger on the screen. It only ever injects pointer
// events into the engine's input, as a touch screen would deliver them (screen pixels,
// origin bottom-left); each call queues one event for the next frame.
#include "engine/math.h"

namespace rp {

class Engine;

class Finger {
 public:
  // `engine` must outlive the finger.
  explicit Finger(Engine& engine) : engine_(engine) {}

  // Lands at `screen` (a finger already down just moves there).
  void Press(Vec2 screen);
  // Slides to `screen` while down; does nothing when lifted.
  void MoveTo(Vec2 screen);
  // Lifts where it is; does nothing when already lifted.
  void Release();

  bool down() const { return down_; }
  // Where the finger is (or was last).
  Vec2 position() const { return position_; }

 private:
  Engine& engine_;
  Vec2 position_;
  bool down_ = false;
};

}  // namespace rp
