#pragma once
// ItemAlbum: one photo in the album's grid. The photo keeps the screen's proportions and
// covers its frame; a tap opens it at full size.
#include <functional>
#include <memory>

#include "engine/ref.h"
#include "ui/screens/button_base.h"

namespace rp {

class RectTransform;
class Sprite;
class UiImage;

class ItemAlbum : public ButtonBase {
 public:
  Ref<UiImage> photo;
  Ref<RectTransform> frame;
  std::function<void()> _clickItem;

  void Awake() override;
  void OnClick() override;

  // Shows photo `_index` of the album (the template's picture stays when it cannot).
  void SetData(int _index);
  std::shared_ptr<Sprite> GetSprite() const;
};

// Sizes `_photo` to the screen's proportions so that it covers `_frame` (the UI root's
// rectangle gives the screen).
void CoverFit(RectTransform& _photo, const RectTransform& _frame);

}  // namespace rp
