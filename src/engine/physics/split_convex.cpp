/*
 * Merges near-duplicate corners, makes the outline counterclockwise, then returns it whole or cuts
 * triangles off it one ear at a time. The winding must be settled before the convexity and ear
 * tests, because they read the sign of Cross. Usable filters what is returned, not what is
 * clipped.
 */
#include "engine/physics/split_convex.h"

#include <algorithm>

namespace rp {

namespace {

// Twice the signed area of triangle o, a, b; positive for a counterclockwise turn.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea2(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Edges count as inside, so a corner lying on the border also blocks an ear.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A piece is usable when no edge is shorter than minEdge and it is not a sliver.
bool Usable(const std::vector<Vec2>& piece, float minEdge) {
  for (size_t i = 0; i < piece.size(); ++i)
    if (Vec2::Distance(piece[i], piece[(i + 1) % piece.size()]) < minEdge) return false;
  return SignedArea2(piece) >= minEdge * minEdge;
}

}  // namespace

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& polygon, int maxVertices, float minEdge) {
  std::vector<Vec2> ring;
  for (const Vec2& p : polygon)
    if (ring.empty() || Vec2::Distance(ring.back(), p) >= minEdge) ring.push_back(p);
  while (ring.size() > 1 && Vec2::Distance(ring.front(), ring.back()) < minEdge) ring.pop_back();
  std::vector<std::vector<Vec2>> pieces;
  if (ring.size() < 3) return pieces;
  if (SignedArea2(ring) < 0) std::reverse(ring.begin(), ring.end());

  bool convex = true;
  for (size_t i = 0; i < ring.size() && convex; ++i)
    convex = Cross(ring[i], ring[(i + 1) % ring.size()], ring[(i + 2) % ring.size()]) >= 0;
  if (convex && int(ring.size()) <= maxVertices) {
    if (Usable(ring, minEdge)) pieces.push_back(ring);
    return pieces;
  }

  // Each pass removes one corner. For (0,0), (4,0), (1,1), (0,4), corner 0 is blocked by (1,1),
  // corner 1 is cut off, and (0,0), (1,1), (0,4) remains.
  while (ring.size() > 3) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat corner: not an ear
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        empty = !InTriangle(ring[j], a, b, c);
      }
      if (!empty) continue;
      std::vector<Vec2> tri{a, b, c};
      if (Usable(tri, minEdge)) pieces.push_back(std::move(tri));
      // The corner goes even when its triangle was too thin to keep; otherwise the next pass would
      // meet the same ear and the loop would not end.
      ring.erase(ring.begin() + long(i));
      clipped = true;
    }
    if (!clipped) return pieces;
  }
  if (Usable(ring, minEdge)) pieces.push_back(ring);
  return pieces;
}

}  // namespace rp
