#pragma once
// A UI text: DejaVu Sans at `fontSize` canvas units, wrapped inside its rectangle and placed
// by one of nine alignments, with the small markup of rich_text.h. Drawn from a texture
// rendered at the canvas's scale and kept until the text, its size, style, colour or
// rectangle changes; opacity changes (fades) reuse it. Text past the bottom of the
// rectangle still shows. With best fit the size shrinks (from the largest allowed) until the
// text fits the rectangle with no word broken between its letters.
#include <string>

#include "engine/render/render_backend.h"
#include "engine/ui/enum_table.h"
#include "engine/ui/font_library.h"
#include "engine/ui/graphic.h"

namespace rp {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };

inline constexpr EnumEntry<TextAnchor> kTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft}, {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight}};
inline constexpr EnumEntry<HorizontalWrapMode> kWrapModeNames[] = {{"Wrap", HorizontalWrapMode::Wrap},
                                                                   {"Overflow", HorizontalWrapMode::Overflow}};

}  // namespace rp

template <>
struct rp::EnumNames<rp::TextAnchor> : rp::EnumTable<rp::TextAnchor, rp::kTextAnchorNames> {};
template <>
struct rp::EnumNames<rp::HorizontalWrapMode> : rp::EnumTable<rp::HorizontalWrapMode, rp::kWrapModeNames> {};

namespace rp {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 36;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  bool richText = true;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10;
  float resizeTextMaxSize = 40;

  // The size the text needs at its current settings, in canvas units (width unlimited when
  // it does not wrap); zero when fonts are unavailable.
  Vec2 preferredSize();

  // The texture of the last draw (0 before the first, or for an empty text) and its size in
  // output pixels.
  TextureId texture() const { return texture_; }
  Vec2i textureSize() const { return textureSize_; }

  void Draw(UiDrawContext& ctx) override;
  void OnDestroy() override;

 private:
  // Everything the cached texture depends on.
  struct Key {
    std::string text;
    float fontSize = 0, lineSpacing = 0, minSize = 0, maxSize = 0, scale = 0;
    int wrapWidth = 0, boxHeight = 0;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rich = false, bestFit = false;
    uint32_t rgb = 0;
    bool operator==(const Key&) const = default;
  };
  Key MakeKey(float scale) const;
  void Rebuild(UiDrawContext& ctx, const Key& key);
  void ReleaseTexture();

  Key key_;
  bool cached_ = false;
  TextureId texture_ = 0;
  RenderBackend* backend_ = nullptr;  // owner of texture_; outlives the scene
  Vec2i textureSize_;
  float renderedScale_ = 1;
};

}  // namespace rp
