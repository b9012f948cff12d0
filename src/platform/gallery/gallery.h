#pragma once
// Gallery: the per-engine photo gallery service. It starts as the desktop one (a pictures
// folder); tests install a fake or point the desktop one at a folder of their own.
// Setting null restores the desktop one.
#include <memory>

#include "platform/gallery/i_gallery.h"

namespace rp {

class Engine;

class Gallery {
 public:
  static IGallery& Of(Engine& engine);
  static void Set(Engine& engine, std::shared_ptr<IGallery> gallery);

 private:
  std::shared_ptr<IGallery> gallery_;
};

}  // namespace rp
