#include "features/masks/page_curl_fold.h"

#include <algorithm>
#include <cmath>

namespace rp {

namespace {

// A drag shorter than this (page units) leaves the page flat.
constexpr float kMinFold = 1e-3f;

Vec2 PaperAt(const Rect& page, Vec2 p) {
  return {page.w > 0 ? (p.x - page.x) / page.w : 0, page.h > 0 ? (p.y - page.y) / page.h : 0};
}

}  // namespace

bool PageCurlFold::folded() const { return Vec2::Distance(corner_, startCorner()) > kMinFold; }

bool PageCurlFold::pastHalfway() const {
  return Vec2::Distance(corner_, turnedCorner()) < Vec2::Distance(corner_, startCorner());
}

Vec2 PageCurlFold::Constrain(const Rect& page, Vec2 wanted) {
  const Vec2 spineBottom{page.x + page.w, page.y};
  const Vec2 spineTop{page.x + page.w, page.y + page.h};
  const float diagonal = std::sqrt(page.w * page.w + page.h * page.h);
  Vec2 p = wanted;
  if (Vec2::Distance(p, spineBottom) > page.w) p = spineBottom + (p - spineBottom).Normalized() * page.w;
  if (Vec2::Distance(p, spineTop) > diagonal) p = spineTop + (p - spineTop).Normalized() * diagonal;
  return p;
}

void PageCurlFold::Clip(float side, std::vector<FoldVertex>& out) const {
  out.clear();
  const Vec2 corners[4] = {{page_.x, page_.y}, {page_.x + page_.w, page_.y}, {page_.x + page_.w, page_.y + page_.h},
                           {page_.x, page_.y + page_.h}};
  if (!folded()) {
    if (side > 0)
      for (Vec2 c : corners) out.push_back({c, PaperAt(page_, c), 1});
    return;
  }
  const Vec2 m = foldPoint(), n = foldNormal();
  auto distance = [&](Vec2 p) { return side * Vec2::Dot(p - m, n); };
  // One pass of polygon clipping against the fold line: keep the vertices on our side and
  // add the crossing points of the edges that cross it.
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % 4];
    const float da = distance(a), db = distance(b);
    if (da >= 0) out.push_back({a, PaperAt(page_, a), 1});
    if ((da >= 0) != (db >= 0)) {
      const Vec2 x = Vec2::Lerp(a, b, da / (da - db));
      out.push_back({x, PaperAt(page_, x), 1});
    }
  }
}

void PageCurlFold::FrontPart(std::vector<FoldVertex>& out) const { Clip(1, out); }

void PageCurlFold::BackPart(std::vector<FoldVertex>& out) const {
  Clip(-1, out);
  if (out.empty()) return;
  const Vec2 m = foldPoint(), n = foldNormal();
  float farthest = 0;
  for (const FoldVertex& v : out) farthest = std::max(farthest, -Vec2::Dot(v.position - m, n));
  for (FoldVertex& v : out) {
    const float d = -Vec2::Dot(v.position - m, n);  // how far behind the fold, >= 0
    v.position = v.position + n * (2 * d);
    v.shade = farthest > 0 ? Lerp(kCreaseShade, 1, d / farthest) : 1;
  }
  // Mirroring turns the polygon clockwise; keep every part counter-clockwise.
  std::reverse(out.begin(), out.end());
}

}  // namespace rp
