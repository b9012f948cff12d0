#pragma once
// The world as one camera sees it, for WorldDrawables to draw through: it projects world
// points to output pixels (top-left origin), draws sprites placed by a transform matrix,
// skips what falls outside the output, and remembers the output area drawn since the last
// ResetTouched (the mask compositor works only inside it; it can also measure that area
// without drawing). Lives for one drawn frame.
#include <optional>
#include <span>

#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

class Camera;
class Sprite;
class TextureCache;

class WorldPass {
 public:
  WorldPass(RenderBackend& backend, TextureCache& textures, const Camera& camera);

  RenderBackend& backend() const { return backend_; }
  TextureCache& textures() const { return textures_; }
  Vec2i outputSize() const { return size_; }

  // World point to output pixel (top-left origin, y down).
  Vec2 ToOutput(Vec3 world) const {
    return {p_[0] * world.x + p_[1] * world.y + p_[2] * world.z + p_[3],
            p_[4] * world.x + p_[5] * world.y + p_[6] * world.z + p_[7]};
  }
  // Draws `sprite` placed by `localToWorld`; sprite space is world units with the pivot at
  // the origin, and a flip mirrors the picture about its pivot.
  void DrawSprite(const Sprite& sprite, const Mat4& localToWorld, Color tint, bool flipX, bool flipY, BlendMode blend);
  // Where an unturned picture's content lands on the output.
  struct Placement {
    Rect output;                   // the content's rectangle in output pixels
    bool mirrorX = false, mirrorY = false;  // the picture runs right to left / bottom to top
  };
  // The placement of `sprite`'s content by `localToWorld`; nullopt when the picture is
  // turned, so that it does not land as an upright rectangle.
  std::optional<Placement> PlaceUpright(const Sprite& sprite, const Mat4& localToWorld, bool flipX, bool flipY) const;
  // The output rectangle of the content rectangle `r` (content pixels) under `placement`.
  static Rect PartOf(const Placement& placement, Vec2i contentSize, RectI r);
  // Marks which regions of the next sprite drawn are hidden (1) and so skipped; empty:
  // none. The renderer sets it around each drawable's draw.
  void SetHidden(std::span<const uint8_t> hidden) { hidden_ = hidden; }
  // True when the picture of `sprite` placed by `localToWorld` covers the whole output.
  bool CoversOutput(const Sprite& sprite, const Mat4& localToWorld) const;
  // Draws triangles already in output pixels (0: untextured).
  void Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);

  // Output area covered by the draws since the last ResetTouched (empty when none).
  Rect touched() const { return touched_; }
  void ResetTouched() { touched_ = {}; hasTouched_ = false; }
  // While on, draws only add to the touched area and reach no device: where a drawable
  // would land, learnt before it is drawn.
  void SetMeasuring(bool on) { measuring_ = on; }

 private:
  RenderBackend& backend_;
  TextureCache& textures_;
  Vec2i size_;
  float p_[8];  // rows of the affine world-to-output projection
  Rect touched_;
  bool hasTouched_ = false;
  bool measuring_ = false;
  std::span<const uint8_t> hidden_;
};

}  // namespace rp
