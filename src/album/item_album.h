#pragma once
// ItemAlbum: one photo in the album's grid. The photo keeps the screen's proportions and
// covers its frame; a tap opens it at full size. Each photo is a screen-sized picture read
// from its file, so the grid reads them one a frame (see AlbumPanel).
#include <functional>
#include <memory>

#include "engine/ref.h"
#include "ui/screens/button_base.h"

namespace rp {

class RectTransform;
class Sprite;
class TextureCache;
class UiImage;

class ItemAlbum : public ButtonBase {
 public:
  Ref<UiImage> photo;
  Ref<RectTransform> frame;
  std::function<void()> _clickItem;

  void Awake() override;
  void OnClick() override;

  // Makes this the item of photo `_index` of the album; the photo is read from its file
  // when ShowPhoto or GetSprite first asks (the template's picture stays when it cannot be).
  void SetData(int _index);
  void ShowPhoto();
  bool photoShown() const { return index_ < 0; }
  // The photo shown, read now if it was not yet.
  std::shared_ptr<Sprite> GetSprite();
  // A photo left alone long enough gives up its pixels and its texture; shown again, it
  // would be read back on the frame it shows. Instead the template's picture stands in
  // and the photo is to be read again (true then), one a frame like a new one.
  bool ForgetPhotoIfLetGo(const TextureCache* textures);

 private:
  int index_ = -1;      // the photo still to read
  int photoIndex_ = -1;  // the photo of this item
  std::shared_ptr<Sprite> placeholder_;  // the template's picture
};

// Sizes `_photo` to the screen's proportions so that it covers `_frame` (the UI root's
// rectangle gives the screen).
void CoverFit(RectTransform& _photo, const RectTransform& _frame);

}  // namespace rp
