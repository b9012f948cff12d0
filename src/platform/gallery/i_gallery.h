#pragma once
// IGallery: the device's photo gallery as the game uses it: one picture saved into an
// album under a file name. The service answers later, once, on the main thread, with
// whether the picture was saved and where (a phone's gallery can refuse: no permission,
// no room, a picture it cannot take).
#include <functional>
#include <string>

#include "engine/render/render_backend.h"

namespace rp {

class IGallery {
 public:
  virtual ~IGallery() = default;
  // Saves `image` as `fileName` in the gallery's album `album`; `done` gets the outcome
  // and the saved picture's path ("" when it failed).
  virtual void SaveImageToGallery(const Image& image, const std::string& album, const std::string& fileName,
                                  std::function<void(bool success, const std::string& path)> done) = 0;
};

}  // namespace rp
