#pragma once
// A picture placed in the world: its canvas (the size it was authored at), the rectangle
// of the canvas that holds its pixels (pictures from the resources are trimmed to what
// they show), a pivot and a pixels-per-unit scale. Placement always uses the canvas, so a
// trimmed layer sits exactly where the whole one would; drawing and hit tests use only the
// content.
// Pixels of a picture from the resources are decoded when first wanted (a draw, a hit
// test, a paint pass) or handed over by the picture preload, and given up again once the
// renderer has its texture (ReleasePixels): then only the alpha stays, and only for a
// sprite someone has asked the alpha of (hit tests, paint masks), and the pixels are
// decoded again should anyone want them. Pixels made in
// code are always held; a sprite whose pixels the game changes calls MarkDirty with the
// changed rectangle, and the renderer re-uploads only that.
// Sprites are always shared (std::shared_ptr) and used on the main thread; make them with
// LoadResource, FromPicture or FromImage.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/image_trim.h"
#include "engine/render/picture_loader.h"
#include "engine/render/render_backend.h"

namespace rp {

class Resources;

class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr float kPixelsPerUnit = 100;
  static constexpr const char* kResourceKind = "sprite";

  // Loads an SVG or PNG resource ("Sprites/Tools/acne_stick.svg"), from the build's compiled
  // pictures when they hold this file's content (see PictureLoader).
  static std::shared_ptr<Sprite> LoadResource(Resources& res, const std::string& path, std::string& error);
  // A sprite over a loaded picture; `name` is its resource path.
  static std::shared_ptr<Sprite> FromPicture(LoadedPicture picture, std::string name);
  // A sprite over pixels made in code; `pivot` is a fraction of the size from the bottom-left.
  static std::shared_ptr<Sprite> FromImage(Image image, std::string name, Vec2 pivot = {0.5f, 0.5f},
                                           float pixelsPerUnit = kPixelsPerUnit);
  // Pixels made in code placed as `like` is: same canvas, content rectangle, pivot and
  // scale; `content` must be the size of like's content.
  static std::shared_ptr<Sprite> WithPlacementOf(const Sprite& like, Image content, std::string name);

  const std::string& name() const { return name_; }
  // The canvas in pixels: the picture's size as authored.
  int width() const { return canvas_.x; }
  int height() const { return canvas_.y; }
  Vec2i canvasSize() const { return canvas_; }
  // The part of the canvas that holds pixels (pixels, rows from the top).
  RectI content() const { return content_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Canvas size in world units (pixels / pixels per unit).
  Vec2 worldSize() const { return {float(canvas_.x) / pixelsPerUnit_, float(canvas_.y) / pixelsPerUnit_}; }
  // The canvas in the sprite's own space: world units with the pivot at the origin.
  Rect canvasBounds() const;
  // The content in the sprite's own space: what is drawn.
  Rect localBounds() const;
  // True for a picture from the resources whose every pixel is fully opaque (it hides
  // whatever it covers); pixels made in code never claim it.
  bool opaque() const { return opaque_; }

  // The content's pixels, decoded now if needed (an empty image when they cannot be read,
  // logged once). For pixels made in code, the pixels themselves.
  const Image& image() const;
  // The content's alpha, decoded now if needed; once asked for, it is kept when the pixels
  // go. The view is good until the sprite's pixels next change hands (a release, a decode,
  // an attach), so use it at once.
  AlphaView alpha() const;
  // Alpha (0..255) at a point of the sprite's own space; 0 off the content.
  uint8_t AlphaAt(Vec2 local) const;
  // True while the RGBA pixels are held.
  bool hasPixels() const { return !image_.rgba.empty(); }
  // Lets the RGBA pixels of a picture from the resources go, keeping its alpha if it was
  // ever asked for; they are decoded again when wanted. Pixels made in code and changing pixels stay.
  void ReleasePixels() const;
  // Lets go of everything decoded from a picture from the resources, the alpha too (a
  // picture nobody has drawn for a while); it is decoded again when wanted.
  void ReleaseDecoded() const;
  // Takes pixels decoded elsewhere (the preload's worker); ignored when they are already
  // held or are not the content's size.
  void AttachPixels(Image content) const;
  // The parts of the content worth drawing, in content pixels: for a large picture from the
  // resources, the squares of kRegionCell pixels that hold any visible pixel, each marked
  // when every pixel in it is fully opaque; otherwise the whole content. Worked out from
  // the alpha on first use.
  static constexpr int kRegionCell = 64;
  // True for a picture from the resources large enough to be drawn in squares.
  static bool DrawsInRegions(int contentWidth, int contentHeight) {
    return contentWidth * contentHeight >= 4 * kRegionCell * kRegionCell;
  }
  struct Region {
    RectI rect;
    bool opaque = false;
  };
  const std::vector<Region>& drawnRegions() const;
  // Where the pixels come from; null for pixels made in code.
  const PictureSource* source() const { return source_.get(); }

  // The pixels, for the game to change in place; call MarkDirty afterwards. Only for
  // pixels made in code.
  Image& mutableImage() { return image_; }
  // Records that the pixels inside `region` (content pixels, rows from the top) changed.
  void MarkDirty(RectI region);
  // Swaps in a whole new picture made in code (any size; it becomes the whole canvas).
  void SetImage(Image image);
  // Bumped by every change; a renderer compares it with the version it uploaded.
  uint64_t version() const { return version_; }
  // The union of the rectangles changed after `since` (empty when nothing changed).
  RectI ChangedSince(uint64_t since) const;
  // True once the pixels have changed after creation (the texture is then made streaming).
  bool changing() const { return changing_; }

 private:
  Sprite(Vec2i canvas, RectI content, Vec2 pivot, float pixelsPerUnit, std::string name);

  struct Change {
    uint64_t version;
    RectI region;
  };
  static constexpr size_t kMaxChanges = 16;

  std::string name_;
  Vec2i canvas_;
  RectI content_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  bool opaque_ = false;
  std::unique_ptr<PictureSource> source_;
  // Decoded lazily for pictures from the resources, so held as caches of the const sprite.
  mutable Image image_;
  // The alpha as it is now, decoding the pixels if needed, without marking it wanted.
  AlphaView CurrentAlpha() const;

  mutable std::vector<uint8_t> alpha_;  // kept while the RGBA pixels are not
  mutable bool alphaWanted_ = false;    // someone asked for the alpha
  mutable bool unreadable_ = false;
  mutable std::vector<Region> regions_;
  std::string cells_;  // what the squares show, from the build; empty: read from the alpha
  uint64_t version_ = 1;
  bool changing_ = false;
  // Recent changes, oldest first; when full the two oldest merge (a superset stays correct).
  std::vector<Change> changes_;
};

}  // namespace rp
