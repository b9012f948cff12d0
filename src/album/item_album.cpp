/*
 * Runs one grid item's photo: SetData assigns the number, ShowPhoto loads the picture once, and
 * ForgetPhotoIfLetGo puts the item back to unread.
 */
#include "album/item_album.h"

#include <algorithm>

#include "album/album_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "ui/screens/ui_manager.h"

namespace rp {

void CoverFit(RectTransform& _photo, const RectTransform& _frame) {
  UIManager* ui = UIManager::Existing();
  const RectTransform* root = ui ? ui->RectTrans() : nullptr;
  if (!root) return;
  const Rect f = _frame.rect(), r = root->rect();
  if (r.w <= 0 || r.h <= 0) return;
  // The larger ratio leaves no gap. A 1000x2000 screen and a 300x500 frame give max(0.3, 0.25) =
  // 0.3, so the photo is 300x600 and overhangs in height.
  const float s = std::max(f.w / r.w, f.h / r.h);
  _photo.SetSizeDelta({r.w * s, r.h * s});
}

void ItemAlbum::Awake() {
  ButtonBase::Awake();
  if (UiImage* p = photo.get())
    if (RectTransform* f = frame.get()) CoverFit(p->rectTransform(), *f);
}

void ItemAlbum::OnClick() {
  if (_clickItem) _clickItem();
}

void ItemAlbum::SetData(int _index) {
  index_ = photoIndex_ = _index;
  // Kept before the first load replaces it.
  if (UiImage* p = photo.get()) placeholder_ = p->sprite;
}

void ItemAlbum::ShowPhoto() {
  if (photoShown()) return;
  if (UiImage* p = photo.get()) AlbumManager::Instance()->LoadImage(*p, index_);
  // Marked as shown even without an image, so the load is not tried again each time.
  index_ = -1;
}

bool ItemAlbum::ForgetPhotoIfLetGo(const TextureCache* textures) {
  UiImage* p = photo.get();
  const Sprite* shown = p ? p->sprite.get() : nullptr;
  // Nothing is forgotten while the sprite has its pixels or the cache holds its texture.
  if (!photoShown() || !shown || p->sprite == placeholder_ || shown->hasPixels() || (textures && textures->Holds(*shown)))
    return false;
  p->sprite = placeholder_;
  index_ = photoIndex_;
  return true;
}

std::shared_ptr<Sprite> ItemAlbum::GetSprite() {
  ShowPhoto();
  return photo ? photo->sprite : nullptr;
}

}  // namespace rp
