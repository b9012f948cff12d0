/*
 * Turns mouse state into pointer events for the objects on registered canvases. Process runs
 * Press, Move and Release in that order, and all three share pointer_, which describes the one
 * press in progress while pressActive_ is set. Hits decides what lies under the pointer, front to
 * back, and FindHandler climbs from the front object to the nearest one that takes an event.
 * Press, click and drag may therefore each belong to a different parent.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handlers.h"

namespace rp {

namespace {

// The active components of `go` implementing interface I.
template <class I>
std::vector<I*> HandlersOn(GameObject& go) {
  std::vector<I*> out;
  for (auto& c : go.components())
    if (auto* h = dynamic_cast<I*>(c.get()); h && c->isActiveAndEnabled() && !c->destroyRequested()) out.push_back(h);
  return out;
}

// The first object from `start` up through its parents with a handler for I.
template <class I>
GameObject* FindHandler(GameObject* start) {
  for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<I>(t->gameObject()).empty()) return &t->gameObject();
  return nullptr;
}

// Sends the event to every handler for I on `target`; false when there was none.
template <class I, class Call>
bool Execute(GameObject* target, Call call) {
  if (!target) return false;
  auto handlers = HandlersOn<I>(*target);
  for (I* h : handlers) call(*h);
  return !handlers.empty();
}

}  // namespace

UiEventSystem& UiEventSystem::Of(Engine& engine) {
  UiEventSystem& system = engine.Service<UiEventSystem>();
  // Process and IsPointerOverUI do nothing until this is set, so the system must be reached
  // through Of first.
  system.engine_ = &engine;
  return system;
}

// Keeps a plain pointer that Hits follows, so a canvas must be removed before it is destroyed.
// Adding it twice has no effect.
void UiEventSystem::AddCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiEventSystem::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<UiHit> UiEventSystem::Hits(Vec2 screenPoint) {
  std::vector<Canvas*> order = canvases_;
  // Front to back: higher sorting order first, then the canvas created later.
  std::sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
    return a->creationRank() > b->creationRank();
  });
  std::vector<UiHit> all, one;
  for (Canvas* canvas : order) {
    one.clear();
    canvas->Raycast(screenPoint, one);
    // Depth only orders hits within one canvas; a canvas further back never gets ahead of one in
    // front.
    std::sort(one.begin(), one.end(), [](const UiHit& a, const UiHit& b) { return a.depth > b.depth; });
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

std::vector<GameObject*> UiEventSystem::RaycastAll(Vec2 screenPoint) {
  std::vector<GameObject*> out;
  for (const UiHit& h : Hits(screenPoint)) out.push_back(h.gameObject);
  return out;
}

GameObject* UiEventSystem::RaycastTop(Vec2 screenPoint) {
  auto hits = Hits(screenPoint);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool UiEventSystem::IsPointerOverUI() {
  if (!engine_) return false;
  for (const UiHit& h : Hits(engine_->input().mousePosition()))
    if (h.gameObject->layer == kUiLayer) return true;
  return false;
}

void UiEventSystem::Process() {
  // A press still in progress is followed to its end even after the last canvas is gone.
  if (!engine_ || (canvases_.empty() && !pressActive_)) return;
  Input& input = engine_->input();
  Vec2 position = input.mousePosition();
  if (input.GetMouseButtonDown()) {
    if (pressActive_) Release(position);  // a release we never saw
    Press(position);
  }
  if (pressActive_) Move(position);
  // Checked after Press and Move, so a button pressed and released within one frame still gets
  // both events.
  if (pressActive_ && input.GetMouseButtonUp()) Release(position);
}

void UiEventSystem::Press(Vec2 position) {
  GameObject* hit = RaycastTop(position);
  // Starts from fresh defaults, so a drag threshold switched off by the last press does not carry
  // over. OnInitializePotentialDrag below can switch it off again before the first Move.
  pointer_ = PointerEventData{};
  pointer_.position = pointer_.pressPosition = position;
  pointer_.pointerCurrentRaycast = hit;
  pointer_.rawPointerPress = hit;
  pointer_.eligibleForClick = true;
  pressActive_ = true;

  GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
  Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // Something that only takes clicks still owns the press.
  pointer_.pointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(hit);
  pointer_.pointerDrag = FindHandler<IDragHandler>(hit);
  Execute<IInitializePotentialDragHandler>(pointer_.pointerDrag.get(),
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void UiEventSystem::Move(Vec2 position) {
  pointer_.delta = position - pointer_.position;
  pointer_.position = position;
  GameObject* drag = pointer_.pointerDrag.get();
  if (!drag) return;
  if (!pointer_.dragging) {
    // Measured from the press point, so slow movement adds up over frames. Without the threshold,
    // any movement since the last frame is enough.
    bool far = Vec2::Distance(position, pointer_.pressPosition) >= dragThreshold;
    bool moved = pointer_.delta != Vec2{};
    if (!(far || (!pointer_.useDragThreshold && moved))) return;
    pointer_.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    // Once another object takes over the drag, the pressed one gets its pointer up now and loses
    // the click. With a button inside a dragged parent, dragging does not also click the button.
    // If both are the same object, the click stays possible.
    if (GameObject* pressed = pointer_.pointerPress.get(); pressed && pressed != drag) {
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
      pointer_.eligibleForClick = false;
      pointer_.pointerPress = nullptr;
      pointer_.rawPointerPress = nullptr;
    }
  }
  // Also runs in the frame that began the drag, so its movement is not lost.
  if (pointer_.delta != Vec2{}) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void UiEventSystem::Release(Vec2 position) {
  GameObject* hit = RaycastTop(position);
  pointer_.position = position;
  pointer_.pointerCurrentRaycast = hit;
  GameObject* pressed = pointer_.pointerPress.get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  // A click needs the release to lead to the same object as the press; letting go elsewhere only
  // sends the pointer up.
  if (pressed && pointer_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed)
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  if (GameObject* drag = pointer_.pointerDrag.get(); drag && pointer_.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  // Cleared after the callbacks, so handlers of up, click and end of drag can still read who was
  // pressed and dragged.
  pointer_.pointerPress = nullptr;
  pointer_.rawPointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
  pressActive_ = false;
}

}  // namespace rp
