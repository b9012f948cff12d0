/*
 * Checks the area, in square pixels, that a list of triangles covers inside a target rectangle.
 * Shapes with areas known from plain geometry are passed in as vertices and indices, and
 * overlapping triangles are expected to add up.
 */
#include "engine/render/covered_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace rp {
namespace {

std::vector<Vertex> Quad(float x, float y, float w, float h) {
  return {{{x, y}, {}, {}}, {{x + w, y}, {}, {}}, {{x + w, y + h}, {}, {}}, {{x, y + h}, {}, {}}};
}
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

TEST(CoveredArea, CountsWhatLiesInsideTheTarget) {
  struct Case {
    const char* what;
    float x, y, w, h;
    double area;
  };
  // Half off the left: x runs from -10 to 10, and the 10 by 10 part from 0 on is left.
  const Case cases[] = {
      {"inside", 10, 10, 20, 30, 600},
      {"half off the left", -10, 0, 20, 10, 100},
      {"over the whole target", -50, -50, 200, 200, 100 * 100},
      {"wholly outside", 200, 0, 10, 10, 0},
  };
  for (const Case& c : cases) {
    auto quad = Quad(c.x, c.y, c.w, c.h);
    EXPECT_NEAR(CoveredArea(quad, kQuad, {0, 0, 100, 100}), c.area, 1e-3) << c.what;
  }
}

TEST(CoveredArea, OverdrawCountsEveryTimeAndATurnedQuadIsClipped) {
  auto quad = Quad(0, 0, 10, 10);
  const int twice[12] = {0, 1, 2, 0, 2, 3, 0, 1, 2, 0, 2, 3};
  EXPECT_NEAR(CoveredArea(quad, twice, {0, 0, 100, 100}), 200, 1e-3);
  // A diamond centred on the target's corner: a quarter of it is inside.
  std::vector<Vertex> diamond = {{{0, -10}, {}, {}}, {{10, 0}, {}, {}}, {{0, 10}, {}, {}}, {{-10, 0}, {}, {}}};
  // Both diagonals are 20 long, so the diamond covers 20 * 20 / 2 = 200, a quarter of which is 50.
  EXPECT_NEAR(CoveredArea(diamond, kQuad, {0, 0, 100, 100}), 50, 1e-3);
  // Without indices every three vertices are one triangle; bad indices are skipped.
  EXPECT_NEAR(CoveredArea(std::span(quad).first(3), {}, {0, 0, 100, 100}), 50, 1e-3);
  // The quad has vertices 0 to 3, so 9 points past the end and its triangle adds nothing.
  const int bad[3] = {0, 1, 9};
  EXPECT_EQ(CoveredArea(quad, bad, {0, 0, 100, 100}), 0);
}

}  // namespace
}  // namespace rp
