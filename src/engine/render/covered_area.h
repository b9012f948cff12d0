#pragma once
// The area, in pixels, that triangles cover inside a rectangle: what a draw costs the
// device in fill. Overlapping triangles count once each (overdraw is the point).
#include <span>

#include "engine/math.h"
#include "engine/render/render_backend.h"

namespace rp {

// Sum over the triangles (every three indices one, or every three vertices when `indices`
// is empty) of the part of each that lies inside `clip`.
double CoveredArea(std::span<const Vertex> vertices, std::span<const int> indices, RectI clip);

}  // namespace rp
