#pragma once
// PageCurlFace: one side of a page-curl widget's page, a UI image (its `sprite` is the
// side's picture) that draws only its share of the current fold: the front face the part
// still lying flat, the back face the lifted part mirrored over the crease, read so that a
// fully turned page shows the back picture the right way round. Outside a PageCurlBook it
// draws as a plain image. Image type, fill and aspect settings do not apply.
#include "engine/ui/ui_image.h"

namespace rp {

class PageCurlFace : public UiImage {
 public:
  void Draw(UiDrawContext& ctx) override;
};

}  // namespace rp
