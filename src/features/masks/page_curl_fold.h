#pragma once
// PageCurlFold: the flat geometry of one page being turned over its right edge (the spine).
// The page lies on `page` in its own space; its bottom-left corner has been pulled to
// `corner`. The paper folds along the line halfway between where the corner started and
// where it is now: the part on the corner's side is lifted and lies mirrored across that
// line, back side up; the rest still shows its front. A pure value: the page-curl widget
// keeps one per frame and its two faces draw their parts from it.
#include <vector>

#include "engine/math.h"

namespace rp {

// One corner of a drawn part: where it lies in the page's space, which point of the paper
// it is (0..1 across the page, origin bottom-left, y up) and how lit it is (1: fully).
struct FoldVertex {
  Vec2 position;
  Vec2 paper;
  float shade = 1;
};

class PageCurlFold {
 public:
  // How dark the lifted flap is along its crease.
  static constexpr float kCreaseShade = 0.72f;

  PageCurlFold(Rect page, Vec2 corner) : page_(page), corner_(corner) {}

  const Rect& page() const { return page_; }
  Vec2 corner() const { return corner_; }
  // The bottom-left corner of the flat page, where every drag starts.
  Vec2 startCorner() const { return {page_.x, page_.y}; }
  // Where that corner lies once the page has turned right over the spine.
  Vec2 turnedCorner() const { return {page_.x + 2 * page_.w, page_.y}; }
  // True while the corner is away from its start, so part of the page is lifted.
  bool folded() const;
  // True when the corner is nearer the turned position than its start: let go, the page
  // completes the turn.
  bool pastHalfway() const;

  // The corner position nearest `wanted` that the paper allows: the bottom edge keeps its
  // width from the bottom of the spine and the diagonal its length from the top.
  static Vec2 Constrain(const Rect& page, Vec2 wanted);

  // The part still lying flat, front up (a convex polygon, counter-clockwise; fewer than
  // three vertices when nothing of it is left). Replaces the contents of `out`.
  void FrontPart(std::vector<FoldVertex>& out) const;
  // The lifted part, mirrored across the fold, back up: darkest along the crease, lighter
  // towards the corner. Replaces the contents of `out` (empty while the page lies flat).
  void BackPart(std::vector<FoldVertex>& out) const;

 private:
  // Clips the page to the side of the fold where the signed distance has sign `side`.
  void Clip(float side, std::vector<FoldVertex>& out) const;
  Vec2 foldPoint() const { return (startCorner() + corner_) * 0.5f; }
  Vec2 foldNormal() const { return (corner_ - startCorner()).Normalized(); }

  Rect page_;
  Vec2 corner_;
};

}  // namespace rp
