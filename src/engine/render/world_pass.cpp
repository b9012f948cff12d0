#include "engine/render/world_pass.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace rp {

namespace {
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}

WorldPass::WorldPass(RenderBackend& backend, TextureCache& textures, const Camera& camera)
    : backend_(backend), textures_(textures), size_(backend.outputSize()) {
  // Camera space to output pixels: x right from the centre, y flipped to run downwards.
  const Mat4 v = camera.worldToCameraMatrix();
  const float halfH = std::max(camera.orthographicSize, 1e-4f);
  const float scale = float(size_.y) / (2 * halfH);
  const float cx = float(size_.x) / 2, cy = float(size_.y) / 2;
  // Row 0 of v (camera x) and row 1 (camera y), from the column-major 3x4 layout.
  p_[0] = scale * v.m[0]; p_[1] = scale * v.m[3]; p_[2] = scale * v.m[6]; p_[3] = scale * v.m[9] + cx;
  p_[4] = -scale * v.m[1]; p_[5] = -scale * v.m[4]; p_[6] = -scale * v.m[7]; p_[7] = -scale * v.m[10] + cy;
}

void WorldPass::DrawSprite(const Sprite& sprite, const Mat4& localToWorld, Color tint, bool flipX, bool flipY,
                           BlendMode blend) {
  if (tint.a <= 0 && blend != BlendMode::None) return;
  // Corners top-left, top-right, bottom-right, bottom-left (image rows run from the top);
  // a flip mirrors the corners about the pivot and the picture goes with them.
  const Rect b = sprite.localBounds();
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  const Vec2 local[4] = {{b.x, b.y + b.h}, {b.x + b.w, b.y + b.h}, {b.x + b.w, b.y}, {b.x, b.y}};
  const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Vertex quad[4];
  for (int i = 0; i < 4; ++i)
    quad[i] = {ToOutput(localToWorld.MultiplyPoint({local[i].x * sx, local[i].y * sy, 0})), tint, uv[i]};
  TextureId texture = textures_.TextureFor(sprite);
  if (!texture) return;
  Draw(texture, quad, kQuadIndices, blend);
}

void WorldPass::Draw(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend) {
  if (vertices.empty()) return;
  float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
  for (const Vertex& v : vertices) {
    minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
  }
  if (maxX <= 0 || maxY <= 0 || minX >= float(size_.x) || minY >= float(size_.y)) return;
  Rect r{minX, minY, maxX - minX, maxY - minY};
  if (!hasTouched_) {
    touched_ = r;
    hasTouched_ = true;
  } else {
    float tx1 = std::max(touched_.x + touched_.w, maxX), ty1 = std::max(touched_.y + touched_.h, maxY);
    touched_.x = std::min(touched_.x, minX);
    touched_.y = std::min(touched_.y, minY);
    touched_.w = tx1 - touched_.x;
    touched_.h = ty1 - touched_.y;
  }
  backend_.DrawGeometry(texture, vertices, indices, blend);
}

}  // namespace rp
