/*
 * Turns calls into Down, Move and Up events, with down_ keeping them in order: a Move or Up is
 * sent only after a Down, and a repeated press becomes a Move.
 */
#include "autoplay/finger.h"

#include "engine/engine.h"
#include "engine/input.h"

namespace rp {

void Finger::Press(Vec2 screen) {
  if (down_) {
    MoveTo(screen);
    return;
  }
  position_ = screen;
  down_ = true;
  engine_.input().Inject({PointerEvent::Type::Down, screen, 0});
}

void Finger::MoveTo(Vec2 screen) {
  if (!down_) return;
  position_ = screen;
  engine_.input().Inject({PointerEvent::Type::Move, screen, 0});
}

void Finger::Release() {
  if (!down_) return;
  down_ = false;
  engine_.input().Inject({PointerEvent::Type::Up, position_, 0});
}

}  // namespace rp
