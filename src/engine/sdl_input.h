#pragma once
// The bridge from SDL's event queue to the engine: mouse and finger events become pointer
// events on engine.input() (the mouse acts as the first touch; every further finger gets
// the lowest free pointer id), and the app-level events come back to the main loop.
#include "engine/math.h"

namespace rp {

class Engine;

// What happened to the app during one pump. Losing the window focus counts as going to
// the background and getting it back as returning, as on a phone; repeats are folded, so
// each flag marks a real change.
struct PlatformEvents {
  bool quit = false;              // the window was closed or the system ends the app
  bool wentToBackground = false;
  bool cameToForeground = false;
  bool inForeground = true;       // after this pump; tells the order when both flags are set
};

// A point in SDL window coordinates (origin top-left, window units) in screen pixels
// (origin bottom-left, output size): a high-density window has more pixels than units.
Vec2 WindowToScreen(Vec2 windowPoint, Vec2i windowSize, Vec2i outputSize);
// An SDL finger position (0..1 across the window, origin top-left) in screen pixels.
Vec2 FingerToScreen(Vec2 normalized, Vec2i outputSize);

// Drains SDL's queue. Pointers still held when the app goes to the background are lifted,
// since their releases will never arrive. The output size is that of the window's renderer
// (the window's own size without one, the engine's configured size without a window).
PlatformEvents PumpSdlEvents(Engine& engine);

}  // namespace rp
