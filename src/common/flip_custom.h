#pragma once
// Feeds the primary pointer to a page-curl widget: a press starts dragging the left page,
// a release lets the page go when the widget is interactable.
#include "common/page_curl.h"
#include "engine/ref.h"

namespace rp {

class FlipCustom : public Component {
 public:
  // The widget driven (editor field "book", a component path in the template).
  Ref<PageCurl> book;

  void Update() override;
};

}  // namespace rp
