#pragma once
// Drawing part of a trimmed picture in screen-space geometry (UI images, page curls):
// the geometry is laid out over the whole canvas with texture coordinates 0..1 across the
// canvas, and ClipToContent cuts it down to the content rectangle and turns the coordinates
// into the content texture's, which is all a trimmed texture holds. The renderer's
// texture coordinates must stay within 0..1, so cutting (not just remapping) is needed.
#include <vector>

#include "engine/render/render_backend.h"

namespace rp {

class Sprite;

// Cuts the triangles (every three `indices` one) to the sprite's content in place; colour
// and position are interpolated along the cut edges. Nothing changes for a sprite whose
// content is its whole canvas.
void ClipToContent(const Sprite& sprite, std::vector<Vertex>& vertices, std::vector<int>& indices);

}  // namespace rp
