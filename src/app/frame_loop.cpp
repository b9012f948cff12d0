#include "app/frame_loop.h"

#include <SDL.h>

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// app/web/library.js: tells the page that the game is over, with its exit code.
extern "C" void rp_web_game_over(int code);
#endif

namespace rp {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

#ifndef __EMSCRIPTEN__

int RunFrameLoop(FrameLoop loop) {
  const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
  Uint64 frameStart = SDL_GetPerformanceCounter();
  while (loop.frame(true)) {
    if (!loop.paced) continue;
    const double spent = double(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
    if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
    frameStart = SDL_GetPerformanceCounter();
  }
  return loop.finish();
}

#else

namespace {

constexpr double kFrameMs = kFrameSeconds * 1000.0;
// After a stall (a hidden tab, a slow frame) a paced game catches up this many frames at
// most, then goes on from now rather than racing.
constexpr int kMostCatchUpFrames = 4;
// An unpaced game ticks for this long in each browser frame, leaving the rest to the page.
constexpr double kBatchMs = 12.0;

struct BrowserLoop {
  FrameLoop loop;
  double nextFrameMs = -1;  // when the next paced frame is due (emscripten_get_now)
};

// One browser frame's worth of game frames; false once the game is over.
bool RunBatch(BrowserLoop& b) {
  const double now = emscripten_get_now();
  if (!b.loop.paced) {
    bool shown = true;
    do {
      if (!b.loop.frame(shown)) return false;
      shown = false;
    } while (emscripten_get_now() - now < kBatchMs);
    return true;
  }
  if (b.nextFrameMs < 0) b.nextFrameMs = now;
  int due = 0;
  while (b.nextFrameMs <= now && due < kMostCatchUpFrames) {
    b.nextFrameMs += kFrameMs;
    ++due;
  }
  if (b.nextFrameMs <= now) b.nextFrameMs = now + kFrameMs;
  for (int i = 0; i < due; ++i)
    if (!b.loop.frame(i == due - 1)) return false;
  return true;
}

void OnBrowserFrame(void* arg) {
  auto* b = static_cast<BrowserLoop*>(arg);
  if (RunBatch(*b)) return;
  emscripten_cancel_main_loop();
  const int code = b->loop.finish();
  delete b;
  rp_web_game_over(code);
}

}  // namespace

int RunFrameLoop(FrameLoop loop) {
  // Called on every animation frame; main returns, and the game lives on in the page.
  emscripten_set_main_loop_arg(OnBrowserFrame, new BrowserLoop{std::move(loop)}, 0, 0);
  return 0;
}

#endif

}  // namespace rp
