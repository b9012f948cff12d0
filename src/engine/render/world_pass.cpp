#include "engine/render/world_pass.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
  // Output pixels that one of the picture's pixels covers here.
  const float unit = 1 / sprite.pixelsPerUnit();
  const Vec2 origin = ToOutput(localToWorld.MultiplyPoint({0, 0, 0}));
  const float scale = std::max(Vec2::Distance(ToOutput(localToWorld.MultiplyPoint({unit, 0, 0})), origin),
                               Vec2::Distance(ToOutput(localToWorld.MultiplyPoint({0, unit, 0})), origin));
  if (tint.a <= 0 && blend != BlendMode::None) {
    textures_.Keep(sprite, scale);  // see-through for now, fading in or out
    return;
  }
  const auto& regions = sprite.drawnRegions();
  const bool skipping = hidden_.size() == regions.size();
  if (skipping && std::find(hidden_.begin(), hidden_.end(), uint8_t(0)) == hidden_.end()) {
    textures_.Keep(sprite, scale);  // wholly hidden for now: nothing to upload or draw
    return;
  }
  TextureId texture = textures_.TextureFor(sprite, scale);
  if (!texture) return;
  // One quad per drawn region of the content (a large layer skips its empty squares).
  // Corners top-left, top-right, bottom-right, bottom-left (image rows run from the top);
  // a flip mirrors the corners about the pivot and the picture goes with them.
  const Rect b = sprite.localBounds();
  const RectI content = sprite.content();
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  static std::vector<Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  for (size_t k = 0; k < regions.size(); ++k) {
    if (skipping && hidden_[k]) continue;
    const RectI& r = regions[k].rect;
    const float u0 = float(r.x) / float(content.w), u1 = float(r.x + r.w) / float(content.w);
    const float v0 = float(r.y) / float(content.h), v1 = float(r.y + r.h) / float(content.h);
    const float x0 = b.x + u0 * b.w, x1 = b.x + u1 * b.w;
    const float y0 = b.y + (1 - v0) * b.h, y1 = b.y + (1 - v1) * b.h;
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const int first = int(vertices.size());
    for (int i = 0; i < 4; ++i)
      vertices.push_back({ToOutput(localToWorld.MultiplyPoint({local[i].x * sx, local[i].y * sy, 0})), tint, uv[i]});
    for (int k : kQuadIndices) indices.push_back(first + k);
  }
  Draw(texture, vertices, indices, blend);
}

std::optional<WorldPass::Placement> WorldPass::PlaceUpright(const Sprite& sprite, const Mat4& localToWorld, bool flipX,
                                                           bool flipY) const {
  const Rect b = sprite.localBounds();
  const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
  // The content's top-left corner, and its top and left edges as they land.
  const Vec2 o = ToOutput(localToWorld.MultiplyPoint({b.x * sx, (b.y + b.h) * sy, 0}));
  const Vec2 right = ToOutput(localToWorld.MultiplyPoint({(b.x + b.w) * sx, (b.y + b.h) * sy, 0})) - o;
  const Vec2 down = ToOutput(localToWorld.MultiplyPoint({b.x * sx, b.y * sy, 0})) - o;
  constexpr float kStraight = 0.05f;  // output pixels of slant over the whole picture
  if (std::fabs(right.y) > kStraight || std::fabs(down.x) > kStraight || right.x == 0 || down.y == 0) return std::nullopt;
  Placement p;
  p.output = {std::min(o.x, o.x + right.x), std::min(o.y, o.y + down.y), std::fabs(right.x), std::fabs(down.y)};
  p.mirrorX = right.x < 0;
  p.mirrorY = down.y < 0;
  return p;
}

Rect WorldPass::PartOf(const Placement& placement, Vec2i contentSize, RectI r) {
  const Rect& o = placement.output;
  float u0 = float(r.x) / float(contentSize.x), u1 = float(r.x + r.w) / float(contentSize.x);
  float v0 = float(r.y) / float(contentSize.y), v1 = float(r.y + r.h) / float(contentSize.y);
  if (placement.mirrorX) std::swap(u0, u1), u0 = 1 - u0, u1 = 1 - u1;
  if (placement.mirrorY) std::swap(v0, v1), v0 = 1 - v0, v1 = 1 - v1;
  return {o.x + u0 * o.w, o.y + v0 * o.h, (u1 - u0) * o.w, (v1 - v0) * o.h};
}

bool WorldPass::CoversOutput(const Sprite& sprite, const Mat4& localToWorld) const {
  const Rect b = sprite.localBounds();
  const Vec2 local[4] = {{b.x, b.y}, {b.x + b.w, b.y}, {b.x + b.w, b.y + b.h}, {b.x, b.y + b.h}};
  Vec2 quad[4];
  for (int i = 0; i < 4; ++i) quad[i] = ToOutput(localToWorld.MultiplyPoint({local[i].x, local[i].y, 0}));
  // A pixel is drawn when its centre lies inside the quad, so the centres of the output's
  // corner pixels must lie inside the (convex) quad, whichever way it winds: a picture that
  // fits the output exactly covers it even when its edges land a hair inside.
  const float w = float(size_.x), h = float(size_.y);
  const Vec2 corners[4] = {{0.5f, 0.5f}, {w - 0.5f, 0.5f}, {w - 0.5f, h - 0.5f}, {0.5f, h - 0.5f}};
  for (const Vec2& p : corners) {
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
      const Vec2 a = quad[i], e = quad[(i + 1) % 4] - a, d = p - a;
      const float cross = e.x * d.y - e.y * d.x;
      positive += cross > 0;
      negative += cross < 0;
    }
    if (positive > 0 && negative > 0) return false;
    if (positive + negative < 3) return false;  // on a corner or a degenerate quad: be safe
  }
  return true;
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
  if (!measuring_) backend_.DrawGeometry(texture, vertices, indices, blend);
}

}  // namespace rp
