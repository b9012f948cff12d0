/*
 * Creates the desktop gallery the first time one is asked for and the slot is empty, which is also
 * how setting null brings it back.
 */
#include "platform/gallery/gallery.h"

#include "engine/engine.h"
#include "platform/gallery/desktop_gallery.h"

namespace rp {

IGallery& Gallery::Of(Engine& engine) {
  Gallery& service = engine.Service<Gallery>();
  if (!service.gallery_) service.gallery_ = std::make_shared<DesktopGallery>(DesktopGallery::UserPicturesFolder());
  return *service.gallery_;
}

void Gallery::Set(Engine& engine, std::shared_ptr<IGallery> gallery) { engine.Service<Gallery>().gallery_ = std::move(gallery); }

}  // namespace rp
