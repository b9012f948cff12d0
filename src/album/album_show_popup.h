#pragma once
// AlbumShowPopup: one photo of the album at full size, with a download button that saves it
// into the device's gallery (album "RougeParlor", file "RougeParlor" + INDEX_SAVE_IMAGE +
// ".png"). "Save completed" shows only once the gallery has saved it, and the number then
// moves on, so no save ever replaces an earlier one; a failed save says so.
#include <memory>

#include "engine/ref.h"
#include "ui/screens/popup.h"

namespace rp {

class Button;
class RectTransform;
class Sprite;
class UiImage;

class AlbumShowPopup : public Popup {
 public:
  static constexpr const char* kGalleryAlbum = "RougeParlor";
  // The notices' English words (the table gives them in the player's language).
  static constexpr const char* kSaved = "Save completed";
  static constexpr const char* kNotSaved = "The photo could not be saved";

  Ref<UiImage> photo;
  Ref<RectTransform> frame;
  Ref<Button> buttonDownload, buttonBack;

  void Awake() override;

  // Opens the popup on `_photo`.
  void Show(std::shared_ptr<Sprite> _photo);
  // What the download button does.
  void Download();

 private:
  bool saving_ = false;  // a save asked for and not answered yet
};

}  // namespace rp
