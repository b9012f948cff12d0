#pragma once
// Draws a sprite at its GameObject's transform, tinted by `color`, in the world's draw
// order (see WorldDrawable). The full 3-D transform is projected, so an object turned 180°
// about y shows its picture mirrored, as flipX does.
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render/render_backend.h"
#include "engine/render/world_drawable.h"

namespace rp {

class Sprite;

class SpriteRenderer : public Component, public WorldDrawable {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  BlendMode blendMode = BlendMode::Alpha;

  // World-space box around the picture's canvas (where it is placed; a trimmed picture
  // draws only inside); a zero rectangle at the position without a sprite.
  Rect bounds() const;
  // Alpha (0..255) of the picture under a world point, flips included; 0 off the picture.
  uint8_t AlphaAtWorld(Vec3 world) const;

  void DrawWorld(WorldPass& pass) override;
  // An opaque picture from the resources, drawn untinted in alpha, over the whole output.
  bool HidesOutput(const WorldPass& pass) const override;
  // An unturned picture drawn without a mask takes part: its hidden regions are skipped,
  // and its fully opaque ones hide what lies behind when it is untinted in alpha.
  void Occlude(const WorldPass& pass, OcclusionGrid& grid, std::vector<uint8_t>& hidden) const override;
  void KeepTextures(TextureCache& textures) const override;
};

}  // namespace rp
