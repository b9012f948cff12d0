#pragma once
// MoveToolMakeUp: the finger-following drag of a tool, kept inside the camera's visible
// rectangle. A tool that lies inside the rectangle follows as soon as the first touch moves;
// one that lies outside follows only a move that brings it back. The grab offset is taken
// once per touch, so the tool keeps its distance from the finger instead of jumping under
// it. While a settings layer is open the drag holds still and forgets its touch every
// frame. Tools switch it on when their fly-in ends; it drives the tool it belongs to (the
// nearest Tool at or above it).
#include "engine/component.h"
#include "engine/math.h"

namespace rp {

class MoveToolMakeUp : public Component {
 public:
  Vec2 offset;         // tool position minus the grabbed world point
  Vec2 posMouse;       // world point under the finger, last read
  Vec2 touchStartPos;  // screen point where the current touch began
  bool isSwiping = false;

  // Forgets the touch: no following and no grab until the next touch.
  void ResetMove();

  void OnEnable() override;
  void Update() override;

 private:
  // The first touch moved by `move` (screen pixels) with the tool at `tool`: whether the
  // tool may follow.
  static bool MayFollow(Vec2 tool, Vec2 move);

  // A grab was taken since the last reset (a grab at the world origin counts too).
  bool grabbed_ = false;
};

}  // namespace rp
