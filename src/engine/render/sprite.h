#pragma once
// A picture placed in the world: RGBA pixels kept on the CPU (the game reads them for
// paint masks and alpha hit tests), a pivot and a pixels-per-unit scale. The GPU copy is
// made lazily by each renderer's texture cache. A sprite whose pixels the game changes
// calls MarkDirty with the changed rectangle, and the renderer re-uploads only that.
// Sprites are always shared (std::shared_ptr); make them with LoadResource or FromImage.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

class Resources;

class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr float kPixelsPerUnit = 100;
  static constexpr const char* kResourceKind = "sprite";

  // Loads an SVG or PNG resource ("Sprites/Tools/acne_stick.svg"). An SVG may name its pivot
  // on its root element: <svg data-pivot="0.5 0.1" ...> (fractions from the bottom-left).
  static std::shared_ptr<Sprite> LoadResource(Resources& res, const std::string& path, std::string& error);
  // A sprite over pixels made in code; `pivot` is a fraction of the size from the bottom-left.
  static std::shared_ptr<Sprite> FromImage(Image image, std::string name, Vec2 pivot = {0.5f, 0.5f},
                                           float pixelsPerUnit = kPixelsPerUnit);

  const std::string& name() const { return name_; }
  const Image& image() const { return image_; }
  // The pixels, for the game to change in place; call MarkDirty afterwards.
  Image& mutableImage() { return image_; }
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units (pixels / pixels per unit).
  Vec2 worldSize() const { return {float(image_.width) / pixelsPerUnit_, float(image_.height) / pixelsPerUnit_}; }
  // The picture's rectangle in its own space: world units with the pivot at the origin.
  Rect localBounds() const;
  // Alpha (0..255) at a point of the sprite's own space; 0 outside the picture.
  uint8_t AlphaAt(Vec2 local) const;

  // Records that the pixels inside `region` (pixels, rows from the top) changed.
  void MarkDirty(RectI region);
  // Swaps in a whole new picture (any size).
  void SetImage(Image image);
  // Bumped by every change; a renderer compares it with the version it uploaded.
  uint64_t version() const { return version_; }
  // The union of the rectangles changed after `since` (empty when nothing changed).
  RectI ChangedSince(uint64_t since) const;
  // True once the pixels have changed after creation (the texture is then made streaming).
  bool changing() const { return changing_; }

 private:
  Sprite(Image image, std::string name, Vec2 pivot, float pixelsPerUnit);

  struct Change {
    uint64_t version;
    RectI region;
  };
  static constexpr size_t kMaxChanges = 16;

  std::string name_;
  Image image_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  uint64_t version_ = 1;
  bool changing_ = false;
  // Recent changes, oldest first; when full the two oldest merge (a superset stays correct).
  std::vector<Change> changes_;
};

}  // namespace rp
