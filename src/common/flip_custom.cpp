/*
 * Polls the primary button once per frame and passes a press on before a release, doing nothing
 * while the book reference is empty.
 */
#include "common/flip_custom.h"

#include "engine/engine.h"
#include "engine/input.h"

namespace rp {

void FlipCustom::Update() {
  PageCurl* widget = book.get();
  if (!widget) return;
  Input& input = engine().input();
  if (input.GetMouseButtonDown(0)) widget->StartDragLeftPage();
  if (input.GetMouseButtonUp(0) && widget->interactable()) widget->ReleasePage();
}

}  // namespace rp
