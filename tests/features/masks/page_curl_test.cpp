/*
 * Checks how a page folds over its spine and how a pointer drags that fold. The fold tests hand
 * PageCurlFold a page rectangle and a corner position and examine the two polygons that come out:
 * the front still lying flat and the lifted back. The book tests put the template on a canvas,
 * inject pointer events in screen space, tick frames so the corner can move, then read the corner,
 * the flip count or rendered pixels. Page space has its origin on the spine, so the unturned page
 * lies at negative x and the turned one at positive x.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/register_common_components.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "features/masks/page_curl_book.h"
#include "features/masks/page_curl_fold.h"
#include "features/masks/register_mask_overlay_components.h"

namespace rp {
namespace {

constexpr float kDt = 1 / 60.f;
// The page of the shipped template: 226 x 114, its spine (right edge) on its origin.
const Rect kPage{-226, -57, 226, 114};

// Shoelace formula: the cross products of neighbouring vertices add up to twice the signed area,
// and the modulo joins the last vertex to the first. An empty polygon gives 0 and a clockwise one
// a negative area, which is how the tests notice a flap whose winding was flipped.
float Area(const std::vector<FoldVertex>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;  // positive: counter-clockwise
}

// The result points into `polygon`, so it holds while that vector is left unchanged. It is null
// when no vertex lies within 0.01 of `p`; the tolerance absorbs rounding in mirrored positions.
const FoldVertex* VertexAt(const std::vector<FoldVertex>& polygon, Vec2 p) {
  for (const FoldVertex& v : polygon)
    if (Vec2::Distance(v.position, p) < 1e-2f) return &v;
  return nullptr;
}

TEST(PageCurlFold, AFlatPageShowsOnlyItsFront) {
  // The lower left corner is where the page's corner rests, so nothing is pulled and there is no
  // crease.
  PageCurlFold fold(kPage, {kPage.x, kPage.y});
  std::vector<FoldVertex> front, back;
  fold.FrontPart(front);
  fold.BackPart(back);
  EXPECT_FALSE(fold.folded());
  EXPECT_NEAR(Area(front), kPage.w * kPage.h, 1e-1f);
  EXPECT_TRUE(back.empty());
}

TEST(PageCurlFold, TheLiftedFlapIsThePartMissingFromTheFrontMirroredOntoTheCorner) {
  // The corners lie short of the spine, past it (x = 60) and straight up the outer edge. For the
  // last one the crease is level, halfway between -57 and 40, at y = -8.5.
  const Vec2 corners[] = {{-120, -57}, {-150, 0}, {-40, 10}, {60, -30}, {-226, 40}};
  for (Vec2 corner : corners) {
    SCOPED_TRACE(testing::Message() << "corner " << corner.x << ", " << corner.y);
    PageCurlFold fold(kPage, corner);
    std::vector<FoldVertex> front, back;
    fold.FrontPart(front);
    fold.BackPart(back);
    ASSERT_GE(back.size(), 3u);
    // Folding neither tears nor stretches the paper.
    EXPECT_GT(Area(back), 0);
    EXPECT_GE(Area(front), 0);
    // Mirroring keeps areas, so both parts must add up to 226 * 114 = 25764 for every corner; the
    // tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(Area(front) + Area(back), kPage.w * kPage.h, 1);
    // The pulled corner is the start corner's paper, fully lit; the crease is shaded.
    const FoldVertex* tip = VertexAt(back, corner);
    ASSERT_NE(tip, nullptr);
    EXPECT_NEAR(tip->paper.x, 0, 1e-4f);
    EXPECT_NEAR(tip->paper.y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(tip->shade, 1);
    float darkest = 1;
    for (const FoldVertex& v : back) darkest = std::min(darkest, v.shade);
    EXPECT_FLOAT_EQ(darkest, PageCurlFold::kCreaseShade);
  }
}

TEST(PageCurlFold, ATurnedPageLiesMirroredBeyondTheSpine) {
  // The inner fold is built just to be asked for the turned corner, expected at (226, -57).
  PageCurlFold fold(kPage, PageCurlFold(kPage, {}).turnedCorner());
  std::vector<FoldVertex> front, back;
  fold.FrontPart(front);
  fold.BackPart(back);
  EXPECT_TRUE(fold.pastHalfway());
  EXPECT_NEAR(Area(front), 0, 1e-1f);
  EXPECT_NEAR(Area(back), kPage.w * kPage.h, 1e-1f);
  for (const FoldVertex& v : back) {
    EXPECT_GE(v.position.x, -1e-3f);
    EXPECT_LE(v.position.x, kPage.w + 1e-3f);
  }
  const FoldVertex* tip = VertexAt(back, {226, -57});
  ASSERT_NE(tip, nullptr);
  EXPECT_NEAR(tip->paper.x, 0, 1e-4f);
}

TEST(PageCurlFold, TheCornerStaysWhereThePaperReaches) {
  // The paper is held along the spine, so the corner can get no farther from either spine end than
  // it is on the flat page: 226 from the bottom and sqrt(226² + 114²), about 253.1, from the top.
  // Both limits hold at once.
  const Vec2 spineBottom{0, -57}, spineTop{0, 57};
  const float diagonal = std::sqrt(226.f * 226.f + 114.f * 114.f);
  EXPECT_EQ(PageCurlFold::Constrain(kPage, {-100, 0}), (Vec2{-100, 0}));  // within reach
  const Vec2 right = PageCurlFold::Constrain(kPage, {1000, -57});
  EXPECT_NEAR(right.x, 226, 1e-3f);
  EXPECT_NEAR(right.y, -57, 1e-3f);
  for (Vec2 wanted : {Vec2{-100, 900}, Vec2{-600, -400}, Vec2{300, 300}}) {
    const Vec2 p = PageCurlFold::Constrain(kPage, wanted);
    EXPECT_LE(Vec2::Distance(p, spineBottom), 226 + 1e-2f);
    EXPECT_LE(Vec2::Distance(p, spineTop), diagonal + 1e-2f);
  }
}

// The shipped page template on a plain canvas, dragged with injected pointer events.
struct PageScene {
  Engine engine;
  GameObject* page = nullptr;
  PageCurlBook* book = nullptr;
  int flips = 0;

  // `book` stays null when the template cannot be instantiated, so tests assert it before calling
  // Screen or Drag. The flip listener captures `this`, so a PageScene must stay where it was
  // built.
  PageScene() {
    ComponentRegistry& registry = engine.Service<ComponentRegistry>();
    RegisterCommonComponents(registry);
    RegisterMaskOverlayComponents(registry);
    GameObject* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    page = Instantiate(engine, "Templates/UI/PageCurlBook", &canvas->transform());
    book = page ? page->GetComponent<PageCurlBook>() : nullptr;
    if (book) book->onFlip.AddListener([this] { ++flips; });
    engine.Tick(kDt);
  }

  Vec2 Screen(Vec2 local) const { return page->transform().TransformPoint({local, 0}).xy(); }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }
  // Presses at `from`, drags in ten steps to `to` (page space), holds until the corner has
  // caught up, then lets go and waits for the page to settle.
  void Drag(Vec2 from, Vec2 to) {
    engine.input().Inject({PointerEvent::Type::Down, Screen(from)});
    Tick(1);
    for (int i = 1; i <= 10; ++i) {
      engine.input().Inject({PointerEvent::Type::Move, Screen(Vec2::Lerp(from, to, i / 10.f))});
      Tick(1);
    }
    // The corner trails the finger; letting go without this half second would release it short of
    // `to`.
    Tick(30);
    engine.input().Inject({PointerEvent::Type::Up, Screen(to)});
    Tick(30);
  }
};

TEST(PageCurlBook, TheShippedTemplateWiresBothFacesAndThePointer) {
  PageScene scene;
  ASSERT_NE(scene.book, nullptr);
  ASSERT_NE(scene.book->front.get(), nullptr);
  ASSERT_NE(scene.book->back.get(), nullptr);
  EXPECT_NE(scene.book->front.get(), scene.book->back.get());
  EXPECT_NE(scene.book->back->sprite, nullptr);
  EXPECT_EQ(scene.book->fold().page(), kPage);
  EXPECT_TRUE(scene.book->interactable());
  EXPECT_TRUE(scene.engine.resources().errors().empty());
}

TEST(PageCurlBook, LetGoPastTheSpineTheTurnCompletesOtherwiseThePageFallsBack) {
  struct Case {
    Vec2 to;
    bool turns;
  };
  // The spine at x = 0 decides: -20 falls back although it is nearly there, while 30 turns with
  // 196 units still to go.
  const Case cases[] = {{{-150, -57}, false}, {{-20, 0}, false}, {{30, -57}, true}, {{180, 20}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dragged to " << c.to.x << ", " << c.to.y);
    PageScene scene;
    ASSERT_NE(scene.book, nullptr);
    const PageCurlFold flat = scene.book->fold();
    scene.Drag(flat.startCorner(), c.to);
    EXPECT_EQ(scene.flips, c.turns ? 1 : 0);
    EXPECT_EQ(scene.book->turned(), c.turns);
    EXPECT_FALSE(scene.book->dragging());
    const Vec2 rest = c.turns ? flat.turnedCorner() : flat.startCorner();
    EXPECT_NEAR(scene.book->corner().x, rest.x, 1e-2f);
    EXPECT_NEAR(scene.book->corner().y, rest.y, 1e-2f);
    // A turned page takes no more input; one that fell back can be pulled again.
    EXPECT_EQ(scene.book->interactable(), !c.turns);
    // Both outcomes end at one flip: a turned page ignores this drag and keeps its 1, a page that
    // fell back now turns and goes from 0 to 1.
    scene.Drag(flat.startCorner(), flat.turnedCorner());
    EXPECT_EQ(scene.flips, 1);
  }
}

TEST(PageCurlBook, TheDraggedCornerFollowsTheFingerAsFarAsThePaperReaches) {
  PageScene scene;
  ASSERT_NE(scene.book, nullptr);
  const Vec2 start = scene.book->fold().startCorner();
  scene.engine.input().Inject({PointerEvent::Type::Down, scene.Screen(start)});
  scene.Tick(1);
  EXPECT_TRUE(scene.book->dragging());
  scene.engine.input().Inject({PointerEvent::Type::Move, scene.Screen({-100, 0})});
  scene.Tick(1);
  // It chases the finger rather than jumping to it.
  EXPECT_GT(Vec2::Distance(scene.book->corner(), {-100, 0}), 10);
  // The way from (-226, -57) to (-100, 0) is about 138 units, and more than 10 had to be left
  // after the first frame. Forty more frames must close the gap to under half a unit on each axis.
  scene.Tick(40);
  EXPECT_NEAR(scene.book->corner().x, -100, 0.5f);
  EXPECT_NEAR(scene.book->corner().y, 0, 0.5f);
  scene.engine.input().Inject({PointerEvent::Type::Move, scene.Screen({1000, -57})});
  scene.Tick(40);
  EXPECT_NEAR(scene.book->corner().x, 226, 0.5f);
  EXPECT_NEAR(scene.book->corner().y, -57, 0.5f);
  EXPECT_EQ(scene.flips, 0);  // nothing turns while the finger is down
}

TEST(PageCurlBook, SwitchedOffThePageIgnoresThePointer) {
  PageScene scene;
  ASSERT_NE(scene.book, nullptr);
  scene.book->isInteractable = false;
  const PageCurlFold flat = scene.book->fold();
  scene.Drag(flat.startCorner(), flat.turnedCorner());
  EXPECT_EQ(scene.flips, 0);
  // Compared without a tolerance, unlike a page that settles after a drag, because no drag should
  // have begun.
  EXPECT_EQ(scene.book->corner(), flat.startCorner());
}

Image SolidImage(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  Image image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
  return image;
}

TEST(PageCurlBook, ThePulledFlapShowsTheBackAndUncoversWhatLiesUnderIt) {
  EngineConfig config;
  // A headless engine with a renderer can still draw a frame for Capture to read back. With a
  // black background, a red front and a blue back, the colour of a sample tells which of the three
  // it hit.
  config.headless = true;
  config.createRenderer = true;
  config.windowSize = {400, 300};
  Engine engine(config);
  ASSERT_NE(engine.renderer(), nullptr);
  ComponentRegistry& registry = engine.Service<ComponentRegistry>();
  RegisterCommonComponents(registry);
  RegisterMaskOverlayComponents(registry);
  GameObject* cam = engine.scene().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->backgroundColor = Color::Black();
  GameObject* canvas = engine.scene().CreateObject("Canvas");
  canvas->AddComponent<RectTransform>();
  canvas->AddComponent<Canvas>();
  GameObject* page = Instantiate(engine, "Templates/UI/PageCurlBook", &canvas->transform());
  ASSERT_NE(page, nullptr);
  // The page's origin is its spine, so moving it right by half of 226 centres the page on its
  // anchor.
  RectTransform::Of(*page).SetAnchoredPosition({113, 0});
  auto* book = page->GetComponent<PageCurlBook>();
  book->front->sprite = Sprite::FromImage(SolidImage(8, 8, 255, 0, 0), "front");
  book->back->sprite = Sprite::FromImage(SolidImage(8, 8, 0, 0, 255), "back");
  engine.Tick(kDt);
  auto screen = [&](Vec2 local) { return page->transform().TransformPoint({local, 0}).xy(); };
  // The corner pulled along the bottom edge to x = -100: the page folds at x = -163.
  engine.input().Inject({PointerEvent::Type::Down, screen({-226, -57})});
  engine.Tick(kDt);
  // The finger stays down until after the capture, since letting go here would make the page fall
  // back. Mirrored about the crease, the outer edge lands on x = -100, so the flap covers -163 to
  // -100 and the samples at -160 and -110 sit at its two ends.
  engine.input().Inject({PointerEvent::Type::Move, screen({-100, -57})});
  for (int i = 0; i < 60; ++i) engine.Tick(kDt);
  Image frame;
  ASSERT_TRUE(engine.renderer()->Capture(frame));
  auto pixel = [&](Vec2 local) {
    const Vec2 s = screen(local);
    // Screen y grows upwards and image rows run downwards, hence 300 minus y, where 300 must match
    // the window height set above. Four bytes make a pixel.
    const uint8_t* p = frame.rgba.data() + (size_t(300 - s.y) * size_t(frame.width) + size_t(s.x)) * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel({-200, 0}), (std::vector<int>{0, 0, 0}));  // lifted off: the background shows
  EXPECT_EQ(pixel({-50, 0}), (std::vector<int>{255, 0, 0}));  // still flat: the front
  const std::vector<int> flap = pixel({-110, 0});              // the flap, back up, nearly at its tip
  EXPECT_EQ(flap[0], 0);
  EXPECT_GT(flap[2], 200);
  EXPECT_LT(pixel({-160, 0})[2], flap[2]);  // shaded towards the crease
}

}  // namespace
}  // namespace rp
