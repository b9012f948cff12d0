#include "engine/render/sprite_renderer.h"

#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/world_pass.h"

namespace rp {

Rect SpriteRenderer::bounds() const {
  const Mat4& m = transform().LocalToWorld();
  if (!sprite) {
    Vec3 p = m.Origin();
    return {p.x, p.y, 0, 0};
  }
  Rect b = sprite->canvasBounds();
  Vec3 c0 = m.MultiplyPoint({b.x, b.y, 0});
  float minX = c0.x, maxX = c0.x, minY = c0.y, maxY = c0.y;
  for (Vec2 corner : {Vec2{b.x + b.w, b.y}, Vec2{b.x + b.w, b.y + b.h}, Vec2{b.x, b.y + b.h}}) {
    Vec3 c = m.MultiplyPoint({corner.x, corner.y, 0});
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

uint8_t SpriteRenderer::AlphaAtWorld(Vec3 world) const {
  if (!sprite) return 0;
  Vec3 local = transform().InverseTransformPoint(world);
  return sprite->AlphaAt({flipX ? -local.x : local.x, flipY ? -local.y : local.y});
}

void SpriteRenderer::DrawWorld(WorldPass& pass) {
  if (sprite) pass.DrawSprite(*sprite, transform().LocalToWorld(), color, flipX, flipY, blendMode);
}

}  // namespace rp
