#pragma once
// DesktopGallery: the photo gallery on a desktop: an album is a folder of the user's
// pictures folder, and a picture a PNG file in it (written atomically). Like a phone's
// gallery it answers after the call, never inside it, and reports a picture it could not
// write as a failure.
#include <string>

#include "platform/gallery/i_gallery.h"

namespace rp {

class DesktopGallery : public IGallery {
 public:
  // `picturesFolder` holds the albums ("" when there is none: every save fails).
  explicit DesktopGallery(std::string picturesFolder) : picturesFolder_(std::move(picturesFolder)) {}

  // $XDG_PICTURES_DIR, else ~/Pictures ("" without a home folder).
  static std::string UserPicturesFolder();

  void SaveImageToGallery(const Image& image, const std::string& album, const std::string& fileName,
                          std::function<void(bool success, const std::string& path)> done) override;

 private:
  std::string picturesFolder_;
};

}  // namespace rp
