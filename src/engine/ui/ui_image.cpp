#include "engine/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/render/content_clip.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw_context.h"

namespace rp {

namespace {

// Point where a ray from the centre at `degrees` leaves the square [-1, 1]².
Vec2 SquareEdge(float degrees) {
  float a = degrees * kDeg2Rad;
  Vec2 d{std::cos(a), std::sin(a)};
  return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

}  // namespace

void UiImage::SetNativeSize() {
  if (!sprite) return;
  rectTransform().SetSizeDelta({float(sprite->width()), float(sprite->height())});
}

Rect UiImage::DrawRect() const {
  RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  if (!preserveAspect || !sprite || sprite->width() <= 0 || sprite->height() <= 0 || r.w <= 0 || r.h <= 0) return r;
  float aspect = float(sprite->width()) / float(sprite->height());
  Vec2 pivot = rt.pivot();
  if (r.w / r.h > aspect) {
    float w = r.h * aspect;
    return {r.x + (r.w - w) * pivot.x, r.y, w, r.h};
  }
  float h = r.w / aspect;
  return {r.x, r.y + (r.h - h) * pivot.y, r.w, h};
}

float UiImage::DrawnScale() const {
  if (!sprite || sprite->width() <= 0 || sprite->height() <= 0) return 0;
  const Rect r = DrawRect();
  const Mat4& m = transform().LocalToWorld();
  const Vec3 o = m.MultiplyPoint({r.x, r.y, 0});
  return std::max(Vec3::Distance(m.MultiplyPoint({r.x + r.w, r.y, 0}), o) / float(sprite->width()),
                  Vec3::Distance(m.MultiplyPoint({r.x, r.y + r.h, 0}), o) / float(sprite->height()));
}

void UiImage::Draw(UiDrawContext& ctx) {
  Color c = drawColor();
  Renderer* renderer = sprite ? ctx.engine.renderer() : nullptr;
  if (c.a <= 0) {
    // An invisible picture (a bare touch area, one fading in) costs no fill, but keeps its texture.
    if (renderer) renderer->textures().Keep(*sprite, DrawnScale());
    return;
  }
  TextureId texture = 0;
  if (sprite) {
    texture = renderer ? renderer->textures().TextureFor(*sprite, DrawnScale()) : 0;
    if (!texture) return;  // a picture that cannot be shown is not replaced by a block of colour
  }
  Rect r = DrawRect();
  if (type == ImageType::Simple) {
    SubmitPart(ctx, texture, r, {0, 0, 1, 1}, c);
    return;
  }
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      float w = r.w * amount;
      bool fromRight = fillOrigin == 1;
      SubmitPart(ctx, texture, {fromRight ? r.x + r.w - w : r.x, r.y, w, r.h}, {fromRight ? 1 - amount : 0, 0, amount, 1}, c);
      break;
    }
    case FillMethod::Vertical: {
      float h = r.h * amount;
      bool fromTop = fillOrigin == 1;
      // Texture rows run top to bottom, so the bottom of the picture is v = 1.
      SubmitPart(ctx, texture, {r.x, fromTop ? r.y + r.h - h : r.y, r.w, h}, {0, fromTop ? 0 : 1 - amount, 1, amount}, c);
      break;
    }
    case FillMethod::Radial360:
      DrawRadial(ctx, texture, r, c);
      break;
  }
}

bool UiImage::HidesScreen(Vec2 screenSize, float alpha) const {
  if (!sprite || !sprite->opaque() || sprite->content() != RectI{0, 0, sprite->width(), sprite->height()}) return false;
  if (drawColor().a * alpha < 1 || (type == ImageType::Filled && fillAmount < 1)) return false;
  // The picture's corners on the screen (y up) must make an upright rectangle over all of it.
  const Rect r = DrawRect();
  const Mat4& m = transform().LocalToWorld();
  const Vec3 a = m.MultiplyPoint({r.x, r.y, 0}), b = m.MultiplyPoint({r.x + r.w, r.y + r.h, 0});
  const Vec3 c = m.MultiplyPoint({r.x, r.y + r.h, 0});
  if (std::fabs(c.x - a.x) > 0.01f || std::fabs(c.y - b.y) > 0.01f) return false;  // turned
  return std::min(a.x, b.x) <= 0 && std::min(a.y, b.y) <= 0 && std::max(a.x, b.x) >= screenSize.x &&
         std::max(a.y, b.y) >= screenSize.y;
}

void UiImage::KeepTextures(TextureCache& textures) const {
  if (sprite) textures.Keep(*sprite, DrawnScale());
}

void UiImage::DrawRadial(UiDrawContext& ctx, TextureId texture, Rect r, Color c) const {
  static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
  float sweep = Clamp01(fillAmount) * 360;
  float direction = fillClockwise ? -1.0f : 1.0f;
  // The sweep's edge runs straight between corners of the square, so the fan needs the
  // start, every corner passed and the end.
  std::vector<float> offsets{0};
  for (float corner = 45; corner < 360; corner += 90) {
    float offset = std::fmod(direction * (corner - start) + 720, 360.0f);
    if (offset > 0 && offset < sweep) offsets.push_back(offset);
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.push_back(sweep);

  Vec2 centre = r.Center();
  auto vertexAt = [&](Vec2 q) {
    return Vertex{{centre.x + q.x * r.w / 2, centre.y + q.y * r.h / 2}, c, {(q.x + 1) / 2, 1 - (q.y + 1) / 2}};
  };
  std::vector<Vertex> vertices{vertexAt({0, 0})};
  for (float offset : offsets) vertices.push_back(vertexAt(SquareEdge(start + direction * offset)));
  std::vector<int> indices;
  for (int i = 1; i + 1 < int(vertices.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  if (sprite) ClipToContent(*sprite, vertices, indices);
  Submit(ctx, texture, vertices, indices);
}

void UiImage::SubmitPart(UiDrawContext& ctx, TextureId texture, Rect local, Rect uv, Color c) const {
  if (!sprite || sprite->content() == RectI{0, 0, sprite->width(), sprite->height()}) {
    SubmitQuad(ctx, texture, local, uv, c);
    return;
  }
  // As SubmitQuad lays it out, then cut to the picture's content.
  std::vector<Vertex> v = {
      {{local.x, local.y}, c, {uv.x, uv.y + uv.h}},
      {{local.x, local.y + local.h}, c, {uv.x, uv.y}},
      {{local.x + local.w, local.y + local.h}, c, {uv.x + uv.w, uv.y}},
      {{local.x + local.w, local.y}, c, {uv.x + uv.w, uv.y + uv.h}},
  };
  std::vector<int> indices = {0, 1, 2, 0, 2, 3};
  ClipToContent(*sprite, v, indices);
  Submit(ctx, texture, v, indices);
}

}  // namespace rp
