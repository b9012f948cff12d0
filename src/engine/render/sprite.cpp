/*
 * Keeps a picture's placement apart from its pixels, so the RGBA bytes can come and go while the
 * bounds stay put. With a source, image() decodes on demand, and ReleasePixels() works out the
 * drawn regions, copies the alpha if it is wanted, then frees the RGBA. Without a source, image_
 * is the only copy and is not released. MarkDirty() and SetImage() raise the version and record
 * rectangles, which ChangedSince() joins for a renderer that is behind.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

namespace {

// An empty rectangle is passed over, so its position cannot stretch the result; ChangedSince()
// relies on this when it starts from an empty one.
RectI Union(RectI a, RectI b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Holds(const Image& image, RectI content) {
  return image.width == content.w && image.height == content.h &&
         image.rgba.size() == size_t(content.w) * size_t(content.h) * 4;
}

}  // namespace

// A scale that is not positive falls back to kPixelsPerUnit, since worldSize() and localBounds()
// divide by it.
Sprite::Sprite(Vec2i canvas, RectI content, Vec2 pivot, float pixelsPerUnit, std::string name)
    : name_(std::move(name)),
      canvas_(canvas),
      content_(content),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::FromImage(Image image, std::string name, Vec2 pivot, float pixelsPerUnit) {
  // The size is read before the image is moved away below.
  const Vec2i size{image.width, image.height};
  auto sprite = std::shared_ptr<Sprite>(new Sprite(size, {0, 0, size.x, size.y}, pivot, pixelsPerUnit, std::move(name)));
  sprite->image_ = std::move(image);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::WithPlacementOf(const Sprite& like, Image content, std::string name) {
  // Pixels of another size cannot use like's content rectangle, so they become their own whole
  // canvas and keep only its pivot and scale. The caller still gets a sprite.
  if (!Holds(content, like.content_)) {
    Log().error("{}: {}x{} pixels cannot stand in for a {}x{} picture", name, content.width, content.height,
                like.content_.w, like.content_.h);
    return FromImage(std::move(content), std::move(name), like.pivot_, like.pixelsPerUnit_);
  }
  auto sprite = std::shared_ptr<Sprite>(new Sprite(like.canvas_, like.content_, like.pivot_, like.pixelsPerUnit_, std::move(name)));
  sprite->image_ = std::move(content);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromPicture(LoadedPicture picture, std::string name) {
  auto sprite = std::shared_ptr<Sprite>(
      new Sprite(picture.canvas, picture.content, picture.pivot, kPixelsPerUnit, std::move(name)));
  sprite->opaque_ = picture.opaque;
  sprite->cells_ = std::move(picture.cells);
  sprite->source_ = std::make_unique<PictureSource>(std::move(picture.source));
  // Pixels that do not match the content are dropped here; image() then decodes from the source
  // when they are wanted.
  if (picture.pixels && Holds(*picture.pixels, sprite->content_)) sprite->image_ = std::move(*picture.pixels);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::LoadResource(Resources& res, const std::string& path, std::string& error) {
  const std::string shown = res.DisplayName(path, {"", ".svg", ".png"});
  auto file = res.Resolve(path, {"", ".svg", ".png"});
  if (!file) {
    error = shown + ": no such file";
    return nullptr;
  }
  PictureLoader::Options options;
  options.store = &res.pictures();
  options.trim = res.trimPictures;
  auto picture = PictureLoader::Load(*file, shown, options, error);
  if (!picture) return nullptr;
  return FromPicture(std::move(*picture), path);
}

Rect Sprite::canvasBounds() const {
  const Vec2 size = worldSize();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect Sprite::localBounds() const {
  const Rect canvas = canvasBounds();
  if (content_ == RectI{0, 0, canvas_.x, canvas_.y}) return canvas;
  const float unit = 1 / pixelsPerUnit_;
  const float top = canvas.y + canvas.h;  // rows run from the top of the canvas
  // Pixel rows run down while y runs up, so the content's bottom edge is measured from the top.
  // For a 100x200 canvas, centred pivot, 100 pixels per unit and content {10, 20, 50, 60}: top is
  // 1, y is 1 - 0.8 = 0.2, and the result is {-0.4, 0.2, 0.5, 0.6}.
  return {canvas.x + float(content_.x) * unit, top - float(content_.y + content_.h) * unit, float(content_.w) * unit,
          float(content_.h) * unit};
}

const Image& Sprite::image() const {
  if (!source_ || hasPixels() || unreadable_) return image_;
  std::string error;
  if (auto decoded = PictureLoader::Decode(*source_, error)) {
    image_ = std::move(*decoded);
    alpha_.clear();
  } else {
    // Remembered so that later calls return the empty image without another decode and log line;
    // AttachPixels() clears it.
    unreadable_ = true;
    Log().error("{}: the picture can no longer be read: {}", name_, error);
  }
  return image_;
}

AlphaView Sprite::alpha() const {
  alphaWanted_ = true;
  // Already on the device: decode again, but keep only the alpha.
  if (source_ && !hasPixels() && alpha_.empty() && !unreadable_ && !regions_.empty()) {
    // alphaWanted_ has to be set by now, or ReleasePixels() would free the pixels without copying
    // their alpha.
    image();
    ReleasePixels();
  }
  return CurrentAlpha();
}

AlphaView Sprite::CurrentAlpha() const {
  if (hasPixels() || !source_) return AlphaView::Of(image_);
  if (!alpha_.empty()) return {content_.w, content_.h, alpha_.data(), 1};
  // Decoded whole: the picture is usually about to be drawn as well.
  return AlphaView::Of(image());
}

uint8_t Sprite::AlphaAt(Vec2 local) const {
  const Rect b = localBounds();
  if (b.w <= 0 || b.h <= 0) return 0;
  const float u = (local.x - b.x) / b.w, v = (local.y - b.y) / b.h;
  if (u < 0 || u >= 1 || v < 0 || v >= 1) return 0;
  const AlphaView a = alpha();
  if (a.empty()) return 0;
  const int px = std::min(int(u * float(a.width)), a.width - 1);
  // At v = 0 the product equals the height, one row too far, so it is held to the last row.
  const int py = std::min(int((1 - v) * float(a.height)), a.height - 1);  // rows run from the top
  return a.At(px, py);
}

const std::vector<Sprite::Region>& Sprite::drawnRegions() const {
  if (!regions_.empty()) return regions_;
  const RectI whole{0, 0, content_.w, content_.h};
  // Rounded up so a partial cell counts: a width of 150 gives 3 columns, the last only 22 pixels
  // wide.
  const int columns = (content_.w + kRegionCell - 1) / kRegionCell, rows = (content_.h + kRegionCell - 1) / kRegionCell;
  // Pictures made in code change, and a small picture is one cell anyway. The build has
  // worked out the squares of its pictures; others are read from the alpha.
  std::string cells;
  if (source_ && DrawsInRegions(content_.w, content_.h)) {
    cells = cells_;
    // A cell string of the wrong length would be indexed wrongly, so the cells are then worked out
    // again. CurrentAlpha() is used because alpha() would mark the alpha as wanted and keep it in
    // memory after the release.
    if (cells.size() != size_t(columns) * size_t(rows)) {
      const AlphaView a = CurrentAlpha();
      cells = a.width == content_.w && a.height == content_.h ? DrawnCells(a, kRegionCell) : std::string();
    }
  }
  if (cells.empty()) {
    regions_ = {{whole, opaque_}};
    return regions_;
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      const char c = cells[size_t(row) * size_t(columns) + size_t(column)];
      // '0' marks a square with nothing to draw and '2' a fully opaque one; other marks are drawn
      // as not opaque.
      if (c == '0') continue;
      const int x = column * kRegionCell, y = row * kRegionCell;
      regions_.push_back({{x, y, std::min(kRegionCell, content_.w - x), std::min(kRegionCell, content_.h - y)}, c == '2'});
    }
  // An empty list means "not worked out yet", so a picture with nothing visible gets a one-pixel
  // region instead of being scanned on each call.
  if (regions_.empty()) regions_ = {{{0, 0, 1, 1}, false}};
  return regions_;
}

void Sprite::ReleasePixels() const {
  if (!source_ || changing_ || !hasPixels()) return;
  drawnRegions();  // worked out from the pixels while they are here
  if (!alphaWanted_) {
    image_ = Image{};
    return;
  }
  const AlphaView a = AlphaView::Of(image_);
  alpha_.resize(size_t(a.width) * size_t(a.height));
  // The RGBA view has one alpha every 4 bytes; the copy is packed, which is why CurrentAlpha()
  // returns it with a step of 1.
  for (size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = a.data[i * 4];
  image_ = Image{};
}

void Sprite::ReleaseDecoded() const {
  // regions_ and alphaWanted_ survive, so the squares are not worked out again and a later release
  // still keeps the alpha.
  if (!source_ || changing_) return;
  image_ = Image{};
  alpha_ = {};
}

void Sprite::AttachPixels(Image content) const {
  if (!source_ || hasPixels() || !Holds(content, content_)) return;
  image_ = std::move(content);
  alpha_.clear();
  unreadable_ = false;
}

void Sprite::MarkDirty(RectI region) {
  int x0 = std::max(region.x, 0), y0 = std::max(region.y, 0);
  int x1 = std::min(region.x + region.w, image_.width), y1 = std::min(region.y + region.h, image_.height);
  if (x1 <= x0 || y1 <= y0) return;
  changing_ = true;
  ++version_;
  if (changes_.size() == kMaxChanges) {
    // The joined entry keeps the newer version, so a renderer may upload too much but never too
    // little. With versions 2 to 17 held, adding 18 joins 2 and 3 under version 3, and
    // ChangedSince(2) then returns both rectangles.
    changes_[1] = {changes_[1].version, Union(changes_[0].region, changes_[1].region)};
    changes_.erase(changes_.begin());
  }
  changes_.push_back({version_, {x0, y0, x1 - x0, y1 - y0}});
}

void Sprite::SetImage(Image image) {
  image_ = std::move(image);
  canvas_ = {image_.width, image_.height};
  content_ = {0, 0, image_.width, image_.height};
  // Without a source the sprite counts as made in code, so the release methods leave its pixels
  // alone. Pivot and scale stay, so the world size follows the new dimensions.
  source_.reset();
  alpha_.clear();
  regions_.clear();
  opaque_ = false;
  changing_ = true;
  ++version_;
  // Older rectangles belong to the previous picture and may lie outside this one; a single entry
  // for the whole image replaces them.
  changes_.clear();
  changes_.push_back({version_, {0, 0, image_.width, image_.height}});
}

RectI Sprite::ChangedSince(uint64_t since) const {
  RectI out;
  for (const Change& c : changes_)
    if (c.version > since) out = Union(out, c.region);
  return out;
}

}  // namespace rp
