/*
 * Places a sprite by its object's transform and passes it to the world pass for drawing. bounds()
 * and AlphaAtWorld() answer where the picture lies and what is under a point, while HidesOutput()
 * and Occlude() work out what it covers and which of its regions are covered. Without a sprite,
 * nothing is drawn, hidden or kept.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/game_object.h"
#include "engine/render/occlusion_grid.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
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
  // Once turned, any corner can be the outermost, so all four are measured: a 2x1 box turned by
  // 90° needs a 1x2 box.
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
  // The pivot is the origin of local space, so a flip is a change of sign: with flipX, a point at
  // x = 0.3 reads the picture at -0.3.
  return sprite->AlphaAt({flipX ? -local.x : local.x, flipY ? -local.y : local.y});
}

bool SpriteRenderer::HidesOutput(const WorldPass& pass) const {
  return sprite && sprite->opaque() && color.a >= 1 && (blendMode == BlendMode::Alpha || blendMode == BlendMode::None) &&
         maskInteraction == MaskInteraction::None && pass.CoversOutput(*sprite, transform().LocalToWorld());
}

void SpriteRenderer::Occlude(const WorldPass& pass, OcclusionGrid& grid, std::vector<uint8_t>& hidden) const {
  // Left empty when the sprite takes no part; otherwise it holds one entry per region, in
  // drawnRegions() order.
  hidden.clear();
  if (!sprite || maskInteraction != MaskInteraction::None || (color.a <= 0 && blendMode != BlendMode::None)) return;
  const auto placement = pass.PlaceUpright(*sprite, transform().LocalToWorld(), flipX, flipY);
  if (!placement) return;
  const auto& regions = sprite->drawnRegions();
  const RectI content = sprite->content();
  const Vec2i size{content.w, content.h};
  hidden.resize(regions.size());
  // Tested before this sprite's own squares go into the grid, or it could hide itself.
  for (size_t k = 0; k < regions.size(); ++k) hidden[k] = grid.Hides(WorldPass::PartOf(*placement, size, regions[k].rect));
  if (color.a < 1 || (blendMode != BlendMode::Alpha && blendMode != BlendMode::None)) return;
  // The opaque squares, as a map of the whole cell grid (empty squares are not regions).
  const int cell = Sprite::kRegionCell;
  const int columns = (size.x + cell - 1) / cell, rows = (size.y + cell - 1) / cell;
  static std::vector<uint8_t> opaque;  // drawing happens on the main thread only
  opaque.assign(size_t(columns) * size_t(rows), 0);
  bool any = false;
  for (const Sprite::Region& r : regions)
    if (r.opaque && r.rect.w <= cell && r.rect.h <= cell) {
      // The region's corner gives its cell: with 64-pixel cells and 3 columns, a region at (128,
      // 64) sets entry 1 * 3 + 2 = 5.
      opaque[size_t(r.rect.y / cell) * size_t(columns) + size_t(r.rect.x / cell)] = 1;
      any = true;
    } else if (r.opaque && r.rect.w == size.x && r.rect.h == size.y) {
      std::fill(opaque.begin(), opaque.end(), uint8_t(1));  // one region: the whole opaque content
      any = true;
    }
  if (any) grid.AddOpaqueCells(placement->output, placement->mirrorX, placement->mirrorY, size, cell, opaque, columns);
}

void SpriteRenderer::DrawWorld(WorldPass& pass) {
  if (sprite) pass.DrawSprite(*sprite, transform().LocalToWorld(), color, flipX, flipY, blendMode);
}

void SpriteRenderer::KeepTextures(TextureCache& textures) const {
  if (sprite) textures.Keep(*sprite);
}

}  // namespace rp
