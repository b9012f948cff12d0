#pragma once
// The state of the pointer handed to UI event handlers. Positions are screen pixels
// (origin bottom-left, y up), as Input reports them.
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace rp {

struct PointerEventData {
  Vec2 position;       // where the pointer is now
  Vec2 delta;          // movement since the last frame
  Vec2 pressPosition;  // where the current press began
  Ref<GameObject> pointerCurrentRaycast;  // topmost UI element under the pointer now
  Ref<GameObject> rawPointerPress;        // topmost UI element under the press
  Ref<GameObject> pointerPress;           // the object that handles the press (down/up/click)
  Ref<GameObject> pointerDrag;            // the object that handles dragging
  bool dragging = false;
  // Cleared when the press turns into a drag, so the release is not a click.
  bool eligibleForClick = false;
  // A handler may clear this in OnInitializePotentialDrag or OnPointerDown to start the
  // drag on the first movement (sliders).
  bool useDragThreshold = true;
};

}  // namespace rp
