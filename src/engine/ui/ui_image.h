#pragma once
// A picture (or, without a sprite, a plain colour) filling its rectangle, tinted by
// `color`. Templates call it "Image". Filled images show only part of the picture, for
// progress bars and timers: a horizontal or vertical stretch from `fillOrigin`, or a
// radial sweep around the centre. With preserveAspect the picture keeps its proportions,
// fitted inside the rectangle and placed by the pivot.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/enum_table.h"
#include "engine/ui/graphic.h"

namespace rp {

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

inline constexpr EnumEntry<ImageType> kImageTypeNames[] = {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}};
inline constexpr EnumEntry<FillMethod> kFillMethodNames[] = {
    {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial360", FillMethod::Radial360}};

}  // namespace rp

template <>
struct rp::EnumNames<rp::ImageType> : rp::EnumTable<rp::ImageType, rp::kImageTypeNames> {};
template <>
struct rp::EnumNames<rp::FillMethod> : rp::EnumTable<rp::FillMethod, rp::kFillMethodNames> {};

namespace rp {

class UiImage : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Radial360;
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  // 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;

  // Sizes the rectangle to the sprite's canvas (canvas units match reference pixels).
  void SetNativeSize();

  void Draw(UiDrawContext& ctx) override;
  bool HidesScreen(Vec2 screenSize, float alpha) const override;
  void KeepTextures(TextureCache& textures) const override;

 private:
  // The part of the rectangle the picture covers.
  Rect DrawRect() const;
  // Output pixels that one of the picture's pixels covers where it is drawn.
  float DrawnScale() const;
  void DrawRadial(UiDrawContext& ctx, TextureId texture, Rect r, Color c) const;
  // The part `uv` of the picture's canvas over `local`; only its content is drawn.
  void SubmitPart(UiDrawContext& ctx, TextureId texture, Rect local, Rect uv, Color c) const;
};

}  // namespace rp
