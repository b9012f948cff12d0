#include "features/masks/page_curl_face.h"

#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/content_clip.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"
#include "features/masks/page_curl_book.h"

namespace rp {

void PageCurlFace::Draw(UiDrawContext& ctx) {
  PageCurlBook* book = gameObject().GetComponentInParent<PageCurlBook>();
  if (!book) {
    UiImage::Draw(ctx);
    return;
  }
  TextureId texture = 0;
  if (sprite) {
    Renderer* renderer = ctx.engine.renderer();
    texture = renderer ? renderer->TextureFor(*sprite) : 0;
    if (!texture) return;
  }
  const bool isBack = book->back.get() == this;
  const PageCurlFold fold = book->fold();
  // Drawing happens on the main thread only, so the scratch buffers can be shared.
  static std::vector<FoldVertex> part;
  static std::vector<Vertex> vertices;
  static std::vector<int> indices;
  if (isBack)
    fold.BackPart(part);
  else
    fold.FrontPart(part);
  if (part.size() < 3) return;

  // The fold is in the book's rectangle; this face covers the same rectangle in its own space.
  const Rect own = rectTransform().rect();
  const Rect page = fold.page();
  const Vec2 scale{page.w != 0 ? own.w / page.w : 1, page.h != 0 ? own.h / page.h : 1};
  const Color base = drawColor();
  vertices.clear();
  for (const FoldVertex& v : part) {
    const Vec2 p{own.x + (v.position.x - page.x) * scale.x, own.y + (v.position.y - page.y) * scale.y};
    const Color c{base.r * v.shade, base.g * v.shade, base.b * v.shade, base.a};
    // Texture rows run top to bottom; the back of the paper reads mirrored left to right.
    const Vec2 uv{isBack ? 1 - v.paper.x : v.paper.x, 1 - v.paper.y};
    vertices.push_back({p, c, uv});
  }
  indices.clear();
  for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  if (sprite) ClipToContent(*sprite, vertices, indices);
  Submit(ctx, texture, vertices, indices);
}

}  // namespace rp
