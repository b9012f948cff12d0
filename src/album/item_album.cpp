#include "album/item_album.h"

#include <algorithm>

#include "album/album_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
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
  if (UiImage* p = photo.get()) AlbumManager::Instance()->LoadImage(*p, _index);
}

std::shared_ptr<Sprite> ItemAlbum::GetSprite() const { return photo ? photo->sprite : nullptr; }

}  // namespace rp
