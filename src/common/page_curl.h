#pragma once
// What the pointer bridge needs of a page-curl widget: start dragging the left page,
// release the page, and whether the widget takes input at the moment. The widget itself
// is a component that implements this.
#include "engine/component.h"

namespace rp {

class PageCurl : public Component {
 public:
  // The pointer went down: the left page follows the pointer from now on.
  virtual void StartDragLeftPage() = 0;
  // The pointer went up: the page is let go (it flips or falls back).
  virtual void ReleasePage() = 0;
  // Whether the widget reacts to the pointer now.
  virtual bool interactable() const = 0;
};

}  // namespace rp
