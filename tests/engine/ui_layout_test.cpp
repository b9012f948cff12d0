/*
 * Checks the arithmetic of UI layout: where a RectTransform lands in its parent, which scale
 * factor a CanvasScaler picks and how a root canvas maps screen pixels to its own units. Elements
 * are built through AddRect and the results are compared with numbers worked out by hand. A rect
 * is measured from the element's own pivot, while the local position places that pivot in the
 * parent, so the two are checked separately.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace rp {
namespace {

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.w, expected.w, 1e-3f);
  EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}

// Sets the anchors, pivot and size before the position, because an anchored position is the
// distance from the anchor point to the pivot. Callers that pass a null parent put both anchors on
// one point, so the size delta is then the whole size.
RectTransform* AddRect(Engine& engine, Transform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
  GameObject* go = engine.scene().CreateObject("Element", parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// A canvas laid out for a 540x960 window from a 1080x1920 reference: scale 0.5.
Canvas* AddCanvas(Engine& engine) {
  GameObject* go = engine.scene().CreateObject("Canvas");
  // The scaler is already on the object when the Canvas joins it. The root canvas test reads the
  // scale factor straight after this call, with no UpdateLayout in between.
  go->AddComponent<CanvasScaler>();
  return go->AddComponent<Canvas>();
}

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect rect;
  Vec2 local;
};

TEST(UiLayout, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
  // The parent is 400x200 with its pivot at its centre: local rect (-200, -100, 400, 200).
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {0, 0}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}, {0, 0}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 60}, {-200, -60, 400, 60}, {0, 90}},
      {"right edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-5, 0}, {80, 40}, {-80, -20, 80, 40}, {195, 0}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine engine;
    RectTransform* parent = AddRect(engine, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
    // In the right edge case the anchor lies at x = 200 in the parent, so a position of -5 puts
    // the pivot at 195. That pivot is the child's own right side, so its rect runs from x = -80 to
    // 0.
    RectTransform* child = AddRect(engine, &parent->transform(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    ExpectRect(child->rect(), c.rect);
    EXPECT_NEAR(child->transform().localPosition().x, c.local.x, 1e-3f);
    EXPECT_NEAR(child->transform().localPosition().y, c.local.y, 1e-3f);
  }
}

TEST(UiLayout, AnchoredPositionAndLocalPositionStayInStep) {
  Engine engine;
  RectTransform* parent = AddRect(engine, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
  RectTransform* child = AddRect(engine, &parent->transform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-5, 0}, {80, 40});

  // Someone else (a tween) moves the Transform: the anchored position follows.
  child->transform().SetLocalPosition({150, 30, 0});
  EXPECT_EQ(child->anchoredPosition(), (Vec2{-50, 30}));

  // The parent grows: the child keeps its offset from the right edge.
  parent->SetSizeDelta({600, 200});
  // The 600 wide parent has its right edge at x = 300, and 300 - 50 gives the local x of 250.
  child->ApplyLayout(child->parentRect());
  EXPECT_EQ(child->anchoredPosition(), (Vec2{-50, 30}));
  EXPECT_NEAR(child->transform().localPosition().x, 250, 1e-3f);

  // Moved to another parent keeping its place on screen: it stays there.
  RectTransform* other = AddRect(engine, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
  other->transform().SetLocalPosition({40, 0, 0});
  Vec3 world = child->transform().position();
  child->transform().SetParent(&other->transform(), true);
  child->ApplyLayout(child->parentRect());
  EXPECT_NEAR(child->transform().position().x, world.x, 1e-3f);
  // The pivot stays at world x 250 and the new parent stands at 40, so the local x is 210. That
  // parent's right edge is at 50, which leaves 160.
  EXPECT_NEAR(child->anchoredPosition().x, 250 - 40 - 50, 1e-3f);
  child->transform().SetParent(&parent->transform(), true);
  child->ApplyLayout(child->parentRect());
  EXPECT_EQ(child->anchoredPosition(), (Vec2{-50, 30}));

  child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 120);
  EXPECT_NEAR(child->rect().w, 120, 1e-3f);
  RectTransform* stretched = AddRect(engine, &parent->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  // Stretched anchors add the size delta to the parent's 200, so a height of 50 needs 50 - 200 =
  // -150.
  stretched->SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
  EXPECT_NEAR(stretched->sizeDelta().y, -150, 1e-3f);
  EXPECT_NEAR(stretched->rect().h, 50, 1e-3f);

  // Offsets move single edges.
  stretched->SetOffsetMin({10, 0});
  stretched->SetOffsetMax({-30, 0});
  // Insets of 10 and 30 in a 600 wide parent put the edges at -290 and 270. The width is 560 and
  // the centre pivot sits at -10, so the rect starts at -280 from it. The zero y offsets bring
  // back the full height of 200.
  ExpectRect(stretched->rect(), {-280, -100, 560, 200});
  EXPECT_NEAR(stretched->transform().localPosition().x, -10, 1e-3f);
}

struct ScalerCase {
  const char* name;
  Vec2 screen;
  ScreenMatchMode mode;
  float match;
  float factor;
};

TEST(UiLayout, ScalerFactorFollowsWidthOnPhonesAndHeightOnTablets) {
  const ScalerCase cases[] = {
      {"tall phone by width", {1080, 2340}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
      {"tall phone, expand picks the width", {1080, 2340}, ScreenMatchMode::Expand, 0, 1.0f},
      {"half-size phone", {540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
      {"tablet by height", {1536, 2048}, ScreenMatchMode::MatchWidthOrHeight, 1, 2048.0f / 1920.0f},
      {"tablet, expand picks the height", {1536, 2048}, ScreenMatchMode::Expand, 0, 2048.0f / 1920.0f},
      {"half-way match blends in log space", {2160, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
      {"shrink picks the larger ratio", {1536, 2048}, ScreenMatchMode::Shrink, 0, 1536.0f / 1080.0f},
      {"no screen yet", {0, 0}, ScreenMatchMode::MatchWidthOrHeight, 0, 1.0f},
  };
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(c.name);
    CanvasScaler scaler;
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    // For the tablet the ratios are 1536 / 1080 = 1.42 and 2048 / 1920 = 1.07: Expand takes the
    // smaller, Shrink the larger. The half-way case has ratios 2 and 1, whose log blend is the
    // square root of 2. A zero screen must still give a usable factor of 1.
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.factor, 1e-4f);
  }
}

TEST(UiLayout, RootCanvasCoversTheScreenAndMapsScreenPoints) {
  EngineConfig config;
  config.windowSize = {540, 1170};  // a 1080x2340 phone at half size
  Engine engine(config);
  Canvas* canvas = AddCanvas(engine);
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
  ExpectRect(canvas->rectTransform().rect(), {-540, -1170, 1080, 2340});

  // A 200x100 badge pinned to the top-right corner.
  RectTransform* badge = AddRect(engine, &canvas->transform(), {1, 1}, {1, 1}, {1, 1}, {}, {200, 100});
  canvas->UpdateLayout();
  // At scale 0.5 the badge covers 100x50 pixels, ending at the window corner (540, 1170).
  ExpectRect(badge->screenRect(), {440, 1120, 100, 50});
  Vec2 local;
  ASSERT_TRUE(badge->ScreenPointToLocalPointInRectangle({490, 1145}, &local));
  EXPECT_NEAR(local.x, -100, 1e-3f);
  EXPECT_NEAR(local.y, -50, 1e-3f);
  EXPECT_TRUE(badge->RectangleContainsScreenPoint({441, 1121}));
  EXPECT_FALSE(badge->RectangleContainsScreenPoint({439, 1145}));

  // A scaled-down element hits only inside its scaled rectangle.
  badge->transform().SetLocalScale({0.5f, 0.5f, 1});
  // Scaling works about the pivot in the top-right corner, so the badge now covers x 490..540 and
  // y 1145..1170.
  EXPECT_FALSE(badge->RectangleContainsScreenPoint({441, 1121}));
  EXPECT_TRUE(badge->RectangleContainsScreenPoint({530, 1160}));

  // Canvas points count from the centre: (0.75 - 0.5) * 1080 = 270 and (0.25 - 0.5) * 2340 = -585.
  Vec2 p = canvas->ViewportToCanvasPoint({0.75f, 0.25f});
  EXPECT_NEAR(p.x, 270, 1e-3f);
  EXPECT_NEAR(p.y, -585, 1e-3f);
}

}  // namespace
}  // namespace rp
