#pragma once
// Cuts a simple polygon (any winding, concave allowed) into convex pieces of at most
// `maxVertices` corners that a physics engine can hold: the polygon itself when it is
// already convex and small enough, otherwise triangles by ear clipping. Points closer than
// `minEdge` are merged and pieces thinner than that are dropped, so a degenerate outline
// gives no pieces rather than a broken shape. A self-crossing outline gives the pieces
// found before the clipping got stuck.
#include <vector>

#include "engine/math.h"

namespace rp {

std::vector<std::vector<Vec2>> SplitConvex(const std::vector<Vec2>& polygon, int maxVertices, float minEdge);

}  // namespace rp
