#pragma once
// Turns the pointer into UI events, once a frame right after input is read: finds the
// topmost raycast-target graphic under the pointer across the enabled root canvases
// (higher sortingOrder first, then the canvas created last, then later in the hierarchy)
// and sends press, release, click and drag events to the handler interfaces of
// pointer_handlers.h, bubbling from the element up through its parents. A press that turns
// into a drag of another object (a list scrolled from one of its buttons) releases the
// pressed object and is no click.
//
// One per engine: reach it with UiEventSystem::Of(engine). Canvases add themselves while
// enabled.
#include <vector>

#include "engine/math.h"
#include "engine/ui/pointer_event_data.h"

namespace rp {

class Engine;
class GameObject;

class Canvas;
struct UiHit;

class UiEventSystem {
 public:
  // The layer UI elements live on.
  static constexpr int kUiLayer = 5;

  // The engine's event system.
  static UiEventSystem& Of(Engine& engine);

  // Distance in screen pixels the pointer must travel from the press before a drag begins.
  float dragThreshold = 10;

  // Reads this frame's pointer state and sends the events (the frame loop calls this).
  void Process();

  // Every element hit at a screen point, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screenPoint);
  // The topmost element at a screen point, or null.
  GameObject* RaycastTop(Vec2 screenPoint);
  // True when any element under the current pointer position is on the UI layer.
  bool IsPointerOverUI();

  // The state of the current (or last) press.
  const PointerEventData& pointer() const { return pointer_; }

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);

 private:
  std::vector<UiHit> Hits(Vec2 screenPoint);
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);

  Engine* engine_ = nullptr;
  std::vector<Canvas*> canvases_;  // the enabled canvases
  PointerEventData pointer_;
  bool pressActive_ = false;
};

}  // namespace rp
