/*
 * Draws a text as one textured quad, redoing layout and rendering only when needed. Draw builds a
 * Key from the current settings and compares it with the one behind the cached texture; a
 * difference leads to Rebuild, which lays the text out through Fit and uploads the picture. Layout
 * works in output pixels, so sizes are multiplied by the canvas scale going in and divided by it
 * coming out.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_draw_context.h"

namespace rp {

namespace {

int Pixels(float units, float scale) { return std::max(1, int(std::lround(units * scale))); }

struct Fitted {
  TextLayout layout;
  TextStyle base;
};

// Lays the text out at the requested size, or at the largest best-fit size that fits.
Fitted Fit(FontLibrary& fonts, const std::string& text, bool rich, TextStyle base, int wrapWidth, int boxHeight,
           float lineSpacing, float scale, bool bestFit, float minSize, float maxSize) {
  // Captures base by reference, so after a call base.pixelSize is the size just laid out.
  auto layoutAt = [&](int px) {
    base.pixelSize = px;
    return TextLayout::Build(fonts, RichText::Parse(text, base, rich, scale), base, wrapWidth, lineSpacing);
  };
  if (!bestFit) return {layoutAt(base.pixelSize), base};
  int lo = Pixels(std::min(minSize, maxSize), scale), hi = Pixels(std::max(minSize, maxSize), scale);
  // A size fits when the text is inside the box with every word whole.
  auto fits = [&](const TextLayout& l) {
    return (wrapWidth <= 0 || l.size().x <= wrapWidth) && l.size().y <= boxHeight && !l.brokeWords();
  };
  // Binary search, taking it that a smaller size fits whenever a larger one does. For 10 to 40
  // with 24 the largest that fits, it tries 25, 17, 21, 23, 24. If nothing fits, best stays at the
  // smallest size and the text overflows.
  int best = lo;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (fits(layoutAt(mid))) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  TextLayout layout = layoutAt(best);
  return {std::move(layout), base};
}

}  // namespace

Text::Key Text::MakeKey(float scale) const {
  Rect r = rectTransform().rect();
  Key k;
  k.text = text;
  k.fontSize = fontSize;
  k.lineSpacing = lineSpacing;
  k.minSize = resizeTextMinSize;
  k.maxSize = resizeTextMaxSize;
  k.scale = scale;
  // 0 means no wrapping; Pixels returns at least 1, so a rectangle of no width still wraps.
  k.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? Pixels(r.w, scale) : 0;
  k.boxHeight = int(std::lround(r.h * scale));
  k.style = fontStyle;
  k.alignment = alignment;
  k.rich = richText;
  k.bestFit = resizeTextForBestFit;
  Color c = drawColor();
  // Opacity is left out of the key, so a fade does not force a rebuild.
  c.a = 1;
  k.rgb = c.ToRGBA8();
  return k;
}

Vec2 Text::preferredSize() {
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  float scale = canvas ? canvas->scaleFactor() : 1;
  Key k = MakeKey(scale);
  TextStyle base{fontStyle, Pixels(fontSize, scale), drawColor()};
  Fitted fitted = Fit(FontLibrary::Of(engine()), text, richText, base, k.wrapWidth, k.boxHeight, lineSpacing, scale,
                      resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize);
  Vec2i px = fitted.layout.size();
  return {px.x / scale, px.y / scale};
}

void Text::Rebuild(UiDrawContext& ctx, const Key& key) {
  // Recorded before the early return for an empty layout, so an empty text is not laid out again
  // on each draw.
  key_ = key;
  cached_ = true;
  ReleaseTexture();
  textureSize_ = {};
  renderedScale_ = key.scale;
  FontLibrary& fonts = FontLibrary::Of(ctx.engine);
  Color color = drawColor();
  color.a = 1;  // opacity is applied when drawing, so fades keep the texture
  TextStyle base{fontStyle, Pixels(fontSize, key.scale), color};
  Fitted fitted = Fit(fonts, text, richText, base, key.wrapWidth, key.boxHeight, lineSpacing, key.scale,
                      resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize);
  if (fitted.layout.empty()) return;
  float alignX = float(int(alignment) % 3) * 0.5f;
  Image image = fitted.layout.Render(fonts, alignX, color);
  texture_ = ctx.backend.CreateTexture(image.width, image.height, image.rgba.data());
  if (texture_) {
    backend_ = &ctx.backend;
    textureSize_ = {image.width, image.height};
  }
}

void Text::Draw(UiDrawContext& ctx) {
  Key key = MakeKey(ctx.scaleFactor);
  if (!cached_ || !(key == key_) || (texture_ && backend_ != &ctx.backend)) Rebuild(ctx, key);
  if (!texture_) return;
  Rect r = rectTransform().rect();
  float w = textureSize_.x / renderedScale_, h = textureSize_.y / renderedScale_;
  // The enum runs row by row in threes: MiddleRight is 5, giving column 2 and row 1.
  int column = int(alignment) % 3, row = int(alignment) / 3;
  float x = r.x + (r.w - w) * (column * 0.5f);
  // y points up, so the top row starts at the upper edge less the text height; a text taller than
  // the rectangle then runs out below it.
  float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
  SubmitQuad(ctx, texture_, {x, y, w, h}, {0, 0, 1, 1}, Color{1, 1, 1, drawColor().a});
}

void Text::ReleaseTexture() {
  if (texture_ && backend_) backend_->DestroyTexture(texture_);
  texture_ = 0;
}

void Text::OnDestroy() { ReleaseTexture(); }

}  // namespace rp
