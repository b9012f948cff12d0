/*
 * Drains the SDL event queue and turns mouse and finger events into PointerEvents in output pixels
 * with y pointing up, injected into the engine's input. SdlPointerState lasts between pumps and
 * gives each press an id that its moves and release share. Losing the foreground releases all held
 * pointers; a later release of one of them finds no entry and sends nothing.
 */
#include "engine/sdl_input.h"

#include <algorithm>
#include <vector>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/input.h"

namespace rp {

namespace {

// Per-engine memory of the pump: which SDL pointer holds which pointer id, and whether the
// app is in front.
struct SdlPointerState {
  struct Held {
    bool mouse = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
    int pointerId = 0;
    // Last known place, used for the Up event when the foreground is lost.
    Vec2 position;
  };
  std::vector<Held> held;
  bool foreground = true;

  Held* Find(bool mouse, SDL_TouchID touch, SDL_FingerID finger) {
    for (Held& h : held)
      if (h.mouse == mouse && (mouse || (h.touch == touch && h.finger == finger))) return &h;
    return nullptr;
  }
  bool InUse(int id) const {
    return std::any_of(held.begin(), held.end(), [id](const Held& h) { return h.pointerId == id; });
  }
  int FreeId() const {
    // Takes the lowest unused id: with 0 and 2 held the next press gets 1, and a lone press gets
    // 0.
    int id = 0;
    while (InUse(id)) ++id;
    return id;
  }
};

struct Sizes {
  Vec2i window, output;
};

Sizes SizesOf(Engine& engine, Uint32 windowId) {
  SDL_Window* w = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!w) w = SDL_GetKeyboardFocus();
  // With no window to ask, both sizes come from the config and the scale is 1.
  if (!w) return {engine.config().windowSize, engine.config().windowSize};
  Sizes s;
  SDL_GetWindowSize(w, &s.window.x, &s.window.y);
  s.output = s.window;
  if (SDL_Renderer* r = SDL_GetRenderer(w)) {
    Vec2i out;
    // Output may have more pixels than the window on high-density displays; a failed query keeps
    // the window size.
    if (SDL_GetRendererOutputSize(r, &out.x, &out.y) == 0 && out.x > 0 && out.y > 0) s.output = out;
  }
  return s;
}

void Send(Engine& engine, PointerEvent::Type type, Vec2 position, int pointerId) {
  engine.input().Inject({type, position, pointerId});
}

void OnMouse(Engine& engine, SdlPointerState& state, const SDL_Event& e) {
  using Type = PointerEvent::Type;
  // Null while no left press is held. Moves are then sent as pointer 0, but only if no finger
  // holds that id, or the mouse would drag the finger's pointer.
  SdlPointerState::Held* h = state.Find(true, 0, 0);
  if (e.type == SDL_MOUSEMOTION) {
    const Sizes s = SizesOf(engine, e.motion.windowID);
    const Vec2 p = WindowToScreen({float(e.motion.x), float(e.motion.y)}, s.window, s.output);
    if (h) {
      h->position = p;
      Send(engine, Type::Move, p, h->pointerId);
    } else if (!state.InUse(0)) {
      Send(engine, Type::Move, p, 0);  // hovering moves mousePosition
    }
    return;
  }
  if (e.button.button != SDL_BUTTON_LEFT) return;
  const Sizes s = SizesOf(engine, e.button.windowID);
  const Vec2 p = WindowToScreen({float(e.button.x), float(e.button.y)}, s.window, s.output);
  if (e.type == SDL_MOUSEBUTTONDOWN && !h) {
    state.held.push_back({true, 0, 0, state.FreeId(), p});
    Send(engine, Type::Down, p, state.held.back().pointerId);
  } else if (e.type == SDL_MOUSEBUTTONUP && h) {
    // Sent before the erase, which invalidates h.
    Send(engine, Type::Up, p, h->pointerId);
    state.held.erase(state.held.begin() + (h - state.held.data()));
  }
}

void OnFinger(Engine& engine, SdlPointerState& state, const SDL_TouchFingerEvent& f, Uint32 type) {
  using Type = PointerEvent::Type;
  const Vec2 p = FingerToScreen({f.x, f.y}, SizesOf(engine, f.windowID).output);
  // A motion or lift without an entry is dropped, such as that of a finger already released by a
  // loss of foreground.
  SdlPointerState::Held* h = state.Find(false, f.touchId, f.fingerId);
  if (type == SDL_FINGERDOWN && !h) {
    state.held.push_back({false, f.touchId, f.fingerId, state.FreeId(), p});
    Send(engine, Type::Down, p, state.held.back().pointerId);
  } else if (type == SDL_FINGERMOTION && h) {
    h->position = p;
    Send(engine, Type::Move, p, h->pointerId);
  } else if (type == SDL_FINGERUP && h) {
    Send(engine, Type::Up, p, h->pointerId);
    state.held.erase(state.held.begin() + (h - state.held.data()));
  }
}

void SetForeground(Engine& engine, SdlPointerState& state, PlatformEvents& out, bool front) {
  // App and window events can both report one change; only the first has an effect.
  if (state.foreground == front) return;
  state.foreground = front;
  (front ? out.cameToForeground : out.wentToBackground) = true;
  if (front) return;
  for (const auto& h : state.held) Send(engine, PointerEvent::Type::Up, h.position, h.pointerId);
  state.held.clear();
}

}  // namespace

Vec2 WindowToScreen(Vec2 windowPoint, Vec2i windowSize, Vec2i outputSize) {
  // A zero window size would divide by zero, so the scale falls back to 1. For a window of 800x600
  // with output 1600x1200, point (100, 50) scales to (200, 100) and flips to (200, 1100).
  const float sx = windowSize.x > 0 ? float(outputSize.x) / float(windowSize.x) : 1.0f;
  const float sy = windowSize.y > 0 ? float(outputSize.y) / float(windowSize.y) : 1.0f;
  return {windowPoint.x * sx, float(outputSize.y) - windowPoint.y * sy};
}

Vec2 FingerToScreen(Vec2 normalized, Vec2i outputSize) {
  // Fingers arrive as fractions measured from the top: (0.25, 0.1) on 1000x500 gives (250, 450).
  return {normalized.x * float(outputSize.x), (1.0f - normalized.y) * float(outputSize.y)};
}

PlatformEvents PumpSdlEvents(Engine& engine) {
  auto& state = engine.Service<SdlPointerState>();
  PlatformEvents out;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: out.quit = true; break;
      case SDL_APP_WILLENTERBACKGROUND: SetForeground(engine, state, out, false); break;
      case SDL_APP_DIDENTERFOREGROUND: SetForeground(engine, state, out, true); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetForeground(engine, state, out, false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetForeground(engine, state, out, true);
        break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch screens also send made-up mouse events; the fingers already count.
        if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) != SDL_TOUCH_MOUSEID) OnMouse(engine, state, e);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        // Likewise mice can send made-up touches.
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) OnFinger(engine, state, e.tfinger, e.type);
        break;
      default: break;
    }
  }
  // The state after the last event: losing and regaining focus in one pump sets both flags and
  // leaves this true.
  out.inForeground = state.foreground;
  return out;
}

}  // namespace rp
