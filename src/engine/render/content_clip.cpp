/*
 * Cuts textured triangles to the part of a canvas that holds a sprite's content and rescales their
 * texture coordinates to it. Each triangle passes through Cut four times, once per content edge,
 * and what is left is split into triangles again. Results gather in new vectors that replace the
 * caller's at the end, so corners once shared come out as separate vertices.
 */
#include "engine/render/content_clip.h"

#include <algorithm>

#include "engine/render/sprite.h"

namespace rp {

namespace {

// A triangle cut by four edges has at most seven corners.
struct Polygon {
  Vertex v[8];
  int n = 0;
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
  return {Vec2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), Vec2::Lerp(a.uv, b.uv, t)};
}

// Keeps the part of `in` where the texture coordinate `axis` (0: u, 1: v) lies on the
// kept side of `edge` (`keepAbove`: at or above it).
Polygon Cut(const Polygon& in, int axis, float edge, bool keepAbove) {
  auto coord = [axis](const Vertex& v) { return axis == 0 ? v.uv.x : v.uv.y; };
  auto inside = [&](const Vertex& v) { return keepAbove ? coord(v) >= edge : coord(v) <= edge; };
  Polygon out;
  for (int i = 0; i < in.n; ++i) {
    const Vertex& a = in.v[i];
    const Vertex& b = in.v[(i + 1) % in.n];
    const bool ia = inside(a), ib = inside(b);
    if (ia && out.n < 8) out.v[out.n++] = a;
    // One end is inside and the other is not, so their coordinates differ and the divisor is not
    // zero. From u = 0 to u = 1 with the edge at 0.25, t is 0.25.
    if (ia != ib && out.n < 8) out.v[out.n++] = Between(a, b, (edge - coord(a)) / (coord(b) - coord(a)));
  }
  return out;
}

}  // namespace

void ClipToContent(const Sprite& sprite, std::vector<Vertex>& vertices, std::vector<int>& indices) {
  const RectI c = sprite.content();
  const Vec2i canvas = sprite.canvasSize();
  if (c == RectI{0, 0, canvas.x, canvas.y} || canvas.x <= 0 || canvas.y <= 0) return;
  const float u0 = float(c.x) / float(canvas.x), u1 = float(c.x + c.w) / float(canvas.x);
  const float v0 = float(c.y) / float(canvas.y), v1 = float(c.y + c.h) / float(canvas.y);
  std::vector<Vertex> outVertices;
  std::vector<int> outIndices;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Polygon p;
    for (int k = 0; k < 3; ++k) {
      const int index = indices[i + size_t(k)];
      // An index out of range leaves fewer than three corners, and the whole triangle is then
      // skipped.
      if (index < 0 || size_t(index) >= vertices.size()) break;
      p.v[p.n++] = vertices[size_t(index)];
    }
    if (p.n != 3) continue;
    p = Cut(Cut(Cut(Cut(p, 0, u0, true), 0, u1, false), 1, v0, true), 1, v1, false);
    if (p.n < 3) continue;
    const int first = int(outVertices.size());
    for (int k = 0; k < p.n; ++k) {
      Vertex v = p.v[k];
      // With content from 0.25 to 0.75 of the canvas, u = 0.375 becomes 0.125 / 0.5 = 0.25. The
      // clamp takes up rounding from the cuts.
      v.uv = {std::clamp((v.uv.x - u0) / (u1 - u0), 0.0f, 1.0f), std::clamp((v.uv.y - v0) / (v1 - v0), 0.0f, 1.0f)};
      outVertices.push_back(v);
    }
    // A cut triangle is convex, so a fan from its first corner covers it: five corners give
    // (0,1,2), (0,2,3) and (0,3,4).
    for (int k = 1; k + 1 < p.n; ++k) outIndices.insert(outIndices.end(), {first, first + k, first + k + 1});
  }
  vertices.swap(outVertices);
  indices.swap(outIndices);
}

}  // namespace rp
