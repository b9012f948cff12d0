#pragma once
// StarRate: one star of the rating popup. A tap runs onclickStar (the popup lights the
// stars up to this one); the gray picture covers the star while it is off.
#include <functional>

#include "engine/ref.h"
#include "ui/screens/button_base.h"

namespace rp {

class UiImage;

class StarRate : public ButtonBase {
 public:
  std::function<void()> onclickStar;
  Ref<UiImage> grayStar;  // shown when the star is off

  void OnClick() override;
  // Lit (gray picture hidden) or off.
  void SetLit(bool _lit);
};

}  // namespace rp
