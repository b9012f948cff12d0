#pragma once
// The game's frame loop, the same for both homes of the game. On the desktop it runs until
// the game is over; in the browser, whose page must never block, it is the browser's
// per-frame callback, which runs as many fixed frames as the clock asks for.
#include <functional>

namespace rp {

struct FrameLoop {
  // Ticks one fixed 1/60 s frame; returns false once the game is over. `shown`: this frame
  // reaches the screen (in the browser, one frame of each batch does).
  std::function<bool(bool shown)> frame;
  // Runs once after the last frame; returns the exit code.
  std::function<int()> finish;
  // Held to the clock, one frame per 1/60 s, for someone watching; otherwise as fast as the
  // machine allows.
  bool paced = true;
};

// Desktop: runs the frames to the end and returns finish()'s code. Browser: hands the frames
// to the page and returns 0 at once; when the game is over, the page gets finish()'s code.
int RunFrameLoop(FrameLoop loop);

}  // namespace rp
