/*
 * Runs the star's tap callback and toggles its gray cover, skipping whichever is not set.
 */
#include "ui/popups/star_rate.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"

namespace rp {

void StarRate::OnClick() {
  if (onclickStar) onclickStar();
}

void StarRate::SetLit(bool _lit) {
  if (UiImage* gray = grayStar.get()) gray->gameObject().SetActive(!_lit);
}

}  // namespace rp
