/*
 * Shows one photo at full size and saves it to the device's gallery on request. Awake wires the
 * two buttons and sizes the picture; Show then supplies the sprite that Download later reads back
 * from the same image. A save runs in three steps: the tap, the end of that frame, and the
 * gallery's answer. `saving_` spans them all.
 */
#include "album/album_show_popup.h"

#include <string>

#include "album/album_manager.h"
#include "album/item_album.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "platform/gallery/gallery.h"
#include "platform/localization/localization.h"
#include "ui/screens/ui_manager.h"

namespace rp {

namespace {

// Tells the player in their language; `key`'s English words when the table has none.
void Notify(Engine& engine, const char* key, const char* english) {
  // With no UIManager the notice is dropped.
  if (UIManager* ui = UIManager::Existing()) ui->ShowNoti(Localization::Of(engine).GetTranslationOr(key, english));
}

}  // namespace

void AlbumShowPopup::Awake() {
  Popup::Awake();
  if (Button* download = buttonDownload.get()) download->onClick.AddListener(*this, [this] { Download(); });
  if (Button* back = buttonBack.get()) back->onClick.AddListener(*this, [this] { OnExit(); });
  if (UiImage* p = photo.get())
    if (RectTransform* f = frame.get()) CoverFit(p->rectTransform(), *f);
}

void AlbumShowPopup::Show(std::shared_ptr<Sprite> _photo) {
  gameObject().SetActive(true);
  if (UiImage* p = photo.get()) p->sprite = std::move(_photo);
}

void AlbumShowPopup::Download() {
  // Further taps are ignored until the answer comes. The file number moves on only then, so a
  // second save started earlier would take the same name.
  if (saving_) return;
  saving_ = true;
  Ref<AlbumShowPopup> self(this);
  engine().AtEndOfFrame([self] {
    if (!self) return;
    const UiImage* p = self->photo.get();
    std::shared_ptr<Sprite> picture = p ? p->sprite : nullptr;
    // The gallery is never called here, so no answer will clear `saving_`; left set, it would
    // block every later download.
    if (!picture) {
      self->saving_ = false;
      Notify(self->engine(), "PhotoNotSaved", kNotSaved);
      return;
    }
    AlbumManager* album = AlbumManager::Instance();
    // A counter of 7 gives "RougeParlor7.png".
    const std::string name = std::string(kGalleryAlbum) + std::to_string(album ? album->INDEX_SAVE_IMAGE() : 0) + ".png";
    Engine& engine = self->engine();
    Gallery::Of(engine).SaveImageToGallery(picture->image(), kGalleryAlbum, name,
                                           [self, &engine](bool success, const std::string& path) {
      Log().debug("Media save result: {} {}", success, path);
      // The popup may be gone by now; the counter and the notice don't depend on it.
      if (self) self->saving_ = false;
      if (success)
        if (AlbumManager* a = AlbumManager::Instance()) a->SetINDEX_SAVE_IMAGE(a->INDEX_SAVE_IMAGE() + 1);
      Notify(engine, success ? "PhotoSaved" : "PhotoNotSaved", success ? kSaved : kNotSaved);
    });
  });
}

}  // namespace rp
