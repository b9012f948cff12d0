/*
 * Adds up how much area a set of triangles covers inside a clip rectangle, in the units of the
 * vertex positions. Each triangle is cut by the four sides in turn and the remaining polygon is
 * measured. Triangles that overlap are counted separately, so the sum can exceed the rectangle's
 * own area.
 */
#include "engine/render/covered_area.h"

#include <cmath>

namespace rp {

namespace {

// A triangle clipped by four edges has at most seven corners.
struct Polygon {
  Vec2 p[8];
  int n = 0;
};

// Keeps the part of `in` where `inside` holds; `cross` finds where an edge meets the line.
template <class Inside, class Cross>
Polygon ClipEdge(const Polygon& in, Inside inside, Cross cross) {
  Polygon out;
  for (int i = 0; i < in.n; ++i) {
    const Vec2 a = in.p[i], b = in.p[(i + 1) % in.n];
    const bool ia = inside(a), ib = inside(b);
    if (ia && out.n < 8) out.p[out.n++] = a;
    if (ia != ib && out.n < 8) out.p[out.n++] = cross(a, b);
  }
  return out;
}

double ClippedTriangleArea(Vec2 a, Vec2 b, Vec2 c, float x0, float y0, float x1, float y1) {
  Polygon poly;
  poly.p[0] = a, poly.p[1] = b, poly.p[2] = c, poly.n = 3;
  // Builds the `cross` function for a vertical line. ClipEdge calls it only when the ends lie on
  // different sides, so q.x - p.x is not zero.
  auto atX = [](float x) {
    return [x](Vec2 p, Vec2 q) { return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  poly = ClipEdge(poly, [x0](Vec2 p) { return p.x >= x0; }, atX(x0));
  poly = ClipEdge(poly, [x1](Vec2 p) { return p.x <= x1; }, atX(x1));
  poly = ClipEdge(poly, [y0](Vec2 p) { return p.y >= y0; }, atY(y0));
  poly = ClipEdge(poly, [y1](Vec2 p) { return p.y <= y1; }, atY(y1));
  double twice = 0;
  for (int i = 0; i < poly.n; ++i) {
    const Vec2 p = poly.p[i], q = poly.p[(i + 1) % poly.n];
    // The shoelace sum gives twice the signed area: (0,0), (4,0), (0,2) add up to 8, so the area
    // is 4. The sign follows the winding, hence fabs at the end; a polygon cut away entirely gives
    // 0.
    twice += double(p.x) * double(q.y) - double(q.x) * double(p.y);
  }
  return std::fabs(twice) / 2;
}

}  // namespace

double CoveredArea(std::span<const Vertex> vertices, std::span<const int> indices, RectI clip) {
  if (clip.Empty()) return 0;
  const float x0 = float(clip.x), y0 = float(clip.y), x1 = float(clip.x + clip.w), y1 = float(clip.y + clip.h);
  // Without indices, the vertices themselves are taken three at a time; one or two left over at
  // the end are ignored.
  const size_t corners = indices.empty() ? vertices.size() : indices.size();
  double area = 0;
  for (size_t i = 0; i + 2 < corners; i += 3) {
    auto at = [&](size_t k) -> const Vec2& {
      return vertices[indices.empty() ? k : size_t(indices[k])].position;
    };
    // Negative indices are tested one by one, because the maximum of the three would hide them.
    if (!indices.empty() && (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0 ||
                             size_t(std::max({indices[i], indices[i + 1], indices[i + 2]})) >= vertices.size()))
      continue;
    area += ClippedTriangleArea(at(i), at(i + 1), at(i + 2), x0, y0, x1, y1);
  }
  return area;
}

}  // namespace rp
