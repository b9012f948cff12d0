#include "engine/ui/graphic.h"

#include <vector>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"

namespace rp {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Graphic::HitTest(Vec2 screenPoint) const { return rectTransform().RectangleContainsScreenPoint(screenPoint); }

void Graphic::Submit(UiDrawContext& ctx, TextureId texture, std::span<const Vertex> localVertices, std::span<const int> indices) const {
  const Mat4& m = transform().LocalToWorld();
  // One scratch buffer for every graphic: drawing happens on the main thread only.
  static std::vector<Vertex> out;
  out.assign(localVertices.begin(), localVertices.end());
  for (Vertex& v : out) {
    v.position = ctx.ToOutput(m.MultiplyPoint({v.position, 0}));
    v.color.a *= ctx.alpha;
  }
  ctx.backend.DrawGeometry(texture, out, indices, BlendMode::Alpha);
}

void Graphic::SubmitQuad(UiDrawContext& ctx, TextureId texture, Rect local, Rect uv, Color c) const {
  // uv has its origin at the top-left of the texture (rows top to bottom), local space is y up.
  const Vertex v[4] = {
      {{local.x, local.y}, c, {uv.x, uv.y + uv.h}},
      {{local.x, local.y + local.h}, c, {uv.x, uv.y}},
      {{local.x + local.w, local.y + local.h}, c, {uv.x + uv.w, uv.y}},
      {{local.x + local.w, local.y}, c, {uv.x + uv.w, uv.y + uv.h}},
  };
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  Submit(ctx, texture, v, kIndices);
}

}  // namespace rp
