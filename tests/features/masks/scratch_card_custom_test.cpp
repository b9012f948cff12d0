/*
 * Drives the scratch surface the way a game would: a pass is asked for with a layer, its picture
 * and a mode, then given a brush, and after a set-up delay the card goes live and prints wherever
 * the tool's transform moves while the pointer is down. ScratchWorld builds that scene and offers
 * strokes in mask texels. The tests then compare the meter, the scratching flags and the shown
 * picture. Progress is the erased share in both modes, so Erase climbs from 0 to 1 and Restore
 * falls from 1 to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/tools/tool_box_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "features/masks/erase_progress.h"
#include "features/masks/scratch_card.h"
#include "features/masks/scratch_card_custom.h"
#include "features/masks/scratch_card_manager.h"
#include "support/log_capture.h"

namespace rp {
namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kBrush = 10;  // brush side in pixels

// Writes `alpha` into all four channels, so 255 gives opaque white and 0 gives clear black.
Image Filled(int w, int h, uint8_t alpha) { return Image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4, alpha)}; }

// A phone-sized view (1080×1920, 100 pixels a unit), a layer object with its picture, a tool
// whose transform is the brush point, and the paint surface created on first use.
// Where the layer sits and how coarse its mask is.
struct Layout {
  Vec3 position{0, 0, 0};
  Vec3 scale{1, 1, 1};
  int downscale = 1;
};

// The picture is taken by value and moved into a sprite, so a test can pass the same image to
// several worlds. Mask coarseness is set here, before a pass is started, and other manager
// settings are likewise changed before StartPass.
struct ScratchWorld {
  explicit ScratchWorld(Image picture = Filled(100, 100, 255), Layout layout = Layout()) : engine(Config()) {
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    // Half the view height in units: 2 * 9.6 * 100 pixels gives the 1920 of the window.
    cam->AddComponent<Camera>()->orthographicSize = 9.6f;
    layer = engine.scene().CreateObject("Layer");
    layer->transform().SetPosition(layout.position);
    layer->transform().SetLocalScale(layout.scale);
    renderer = layer->AddComponent<SpriteRenderer>();
    this->picture = Sprite::FromImage(std::move(picture), "layer");
    renderer->sprite = this->picture;
    brush = Sprite::FromImage(Filled(kBrush, kBrush, 255), "brush");
    tool = engine.scene().CreateObject("Tool");
    // Far off the layer, so the tool rests where it cannot print until a test places it.
    tool->transform().SetPosition({20, 20, 0});
    custom = ScratchCardCustom::Instance();
    manager().MaskDownscale = layout.downscale;
  }

  static EngineConfig Config() {
    EngineConfig config;
    config.windowSize = {1080, 1920};
    return config;
  }

  ScratchCardManager& manager() { return *custom->scratCardManager; }
  EraseProgress& meter() { return *custom->eraseProgress; }
  // Differs from the card's own flag: that one tells whether the latest frame printed, while this
  // one stays set after the pointer is released, until a stroke leaves the paintable part or the
  // pass ends.
  bool surfaceScratching() { return ScratchCardCustom::Instance()->IsScratched(); }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }
  // For the default layer the kept `picture` is passed and not the renderer's sprite, because a
  // live pass has put the painted sprite there and a second pass would otherwise start from it.
  // Another target is taken with the sprite it currently shows, so it must have a SpriteRenderer.
  void StartPass(ScratchMode mode, GameObject* target = nullptr) {
    custom->SetDataFromGirl(target ? target : layer, target ? target->GetComponent<SpriteRenderer>()->sprite : picture, mode);
    custom->SetDataFromTool(brush, tool->transform());
  }
  // Gives the set-up up to 60 frames, one second. A failed ASSERT leaves just this helper, so the
  // calling test carries on after the failure is recorded.
  void WaitLive() {
    for (int i = 0; i < 60 && !card().init; ++i) Tick();
    ASSERT_TRUE(card().init) << "the pass never went live";
  }
  // Injects without ticking: the event is handled in the next frame, and by then BrushAt has moved
  // the tool, so the stroke begins at the brush point and not where the tool last stood. Release
  // ticks at once, which ends the stroke before the next Press. The pointer's own position stays
  // at (0, 0), as the prints follow the tool.
  void Press() { engine.input().Inject({PointerEvent::Type::Down, {0, 0}}); }
  void Release() {
    engine.input().Inject({PointerEvent::Type::Up, {0, 0}});
    Tick();
  }

  // The world point over mask texel coordinates (x right, y down) of the layer.
  Vec3 TexelToWorld(Vec2 texel) const {
    // A texel covers `f` picture pixels, and y is flipped because texels count down while local
    // space goes up. With a 100 x 100 picture and a factor of 2, texel (25, 10) is pixel (50, 20):
    // halfway across and 0.8 of the height from the bottom.
    const int f = custom->scratCardManager->MaskDownscale;
    const Rect b = picture->localBounds();
    const Vec2 local{b.x + texel.x * float(f) / float(picture->width()) * b.w,
                     b.y + (1 - texel.y * float(f) / float(picture->height())) * b.h};
    return layer->transform().TransformPoint({local, 0});
  }
  ScratchCard& card() const { return *custom->scratCardManager->Card; }
  // Moves the tool and runs one frame; while the pointer is down, consecutive calls print a line
  // from the last point to this one.
  void BrushAt(Vec2 texel) {
    tool->transform().SetPosition(TexelToWorld(texel));
    Tick();
  }
  // One stroke that gives every texel of `area` a full print and none outside it.
  void Sweep(RectI area) {
    // Brush side in texels: 10 on a full mask, 5 with a downscale of 2. `area` must be at least
    // this wide and high.
    const int w = int(std::lround(float(kBrush) / float(manager().MaskDownscale)));
    const float half = float(w) / 2;
    std::vector<int> rows;
    for (int y = area.y; y < area.y + area.h - w; y += w) rows.push_back(y);
    // The last row is pinned to the lower edge, so a height that is no multiple of the brush
    // overlaps the row above instead of spilling out. For a height of 100 the loop gives 0 to 80
    // and this adds 90.
    rows.push_back(area.y + area.h - w);
    Press();
    // Rows alternate in direction because the pointer stays down between them: the joining line
    // then runs straight down one side, within `area`.
    bool leftToRight = true;
    for (int y : rows) {
      const float x0 = float(area.x) + half, x1 = float(area.x + area.w - w) + half;
      BrushAt({leftToRight ? x0 : x1, float(y) + half});
      BrushAt({leftToRight ? x1 : x0, float(y) + half});
      leftToRight = !leftToRight;
    }
    Release();
  }
  int maskWidth() const { return card().mask().width(); }
  int maskHeight() const { return card().mask().height(); }

  // Declared first, so it is built before the pointers and sprites below and destroyed after them.
  Engine engine;
  GameObject* layer = nullptr;
  SpriteRenderer* renderer = nullptr;
  GameObject* tool = nullptr;
  std::shared_ptr<Sprite> picture, brush;
  ScratchCardCustom* custom = nullptr;
};

TEST(ScratchCardCustom, ChecksCompareTheThresholdWithTheProgressOrWhatIsRestored) {
  struct Case {
    float p;
    bool restore;  // CheckProgessRestore, else CheckProgessErase
    float threshold;
    bool expected;
  };
  const Case cases[] = {
      {0, false, 0, true},       {0, false, 0.01f, false}, {0.25f, false, 0.25f, true}, {0.25f, false, 0.26f, false},
      {1, false, 1, true},       {1, true, 0, true},       {1, true, 0.01f, false},     {0.25f, true, 0.75f, true},
      {0.25f, true, 0.76f, false}, {0, true, 1, true},
  };
  ScratchWorld world;
  std::string calls;
  // One callback belongs to the pass and the other to the tool. They are set once and used by
  // every case, so a passing check must not use them up.
  world.custom->SetDataFromGirl(world.layer, world.picture, ScratchMode::Erase, [&] { calls += "feature;"; });
  world.custom->onFinish = [&] { calls += "tool;"; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.restore ? "restore" : "erase") + " p=" + std::to_string(c.p) + " t=" + std::to_string(c.threshold));
    // Set directly, without painting. Restore compares the threshold with 1 - p: at p = 0.25 it
    // passes 0.75 and fails 0.76. Quarters are exact in binary, so the equal cases do not hang on
    // rounding.
    world.meter().currentProgress = c.p;
    calls.clear();
    const bool passed = c.restore ? world.custom->CheckProgessRestore(c.threshold) : world.custom->CheckProgessErase(c.threshold);
    EXPECT_EQ(passed, c.expected);
    // A failed check calls nothing. A passed Restore runs the tool's callback before the pass's,
    // while a passed Erase leaves the tool's alone.
    EXPECT_EQ(calls, !c.expected ? "" : c.restore ? "tool;feature;" : "feature;");
  }
}

TEST(ScratchCardCustom, AFreshPassPassesOnlyTheZeroThresholdFromTheMomentItIsAskedFor) {
  for (ScratchMode mode : {ScratchMode::Erase, ScratchMode::Restore}) {
    SCOPED_TRACE(mode == ScratchMode::Erase ? "Erase" : "Restore");
    ScratchWorld world;
    auto check = [&](float t) {
      return mode == ScratchMode::Erase ? world.custom->CheckProgessErase(t) : world.custom->CheckProgessRestore(t);
    };
    // The first pair of checks runs before any frame has passed, so the start value must already
    // be in place while the card is still being set up. For Restore that value is 1, which makes
    // the restored share 1 - 1 = 0.
    world.StartPass(mode);
    EXPECT_TRUE(check(0));
    EXPECT_FALSE(check(0.01f));
    world.WaitLive();
    EXPECT_EQ(world.custom->GetEraseProgress(), mode == ScratchMode::Erase ? 0.0f : 1.0f);
    EXPECT_TRUE(check(0));
    EXPECT_FALSE(check(0.01f));
  }
}

TEST(ScratchCardCustom, ASweepOverTheWholeLayerCompletesExactly) {
  struct Case {
    const char* name;
    ScratchMode mode;
    Layout layout;
  };
  // Sweep works out its rows from brush pixels and mask coarseness and ignores the layer's scale.
  // The moved and stretched cases therefore come out whole only if a print keeps its size in the
  // layer's own pixels.
  const Case cases[] = {
      {"erase", ScratchMode::Erase, {}},
      {"restore", ScratchMode::Restore, {}},
      {"erase, moved and scaled up", ScratchMode::Erase, {{1, -2, 0}, {2, 2, 1}, 1}},
      {"restore, stretched", ScratchMode::Restore, {{-1, 1, 0}, {1.5f, 0.5f, 1}, 1}},
      {"erase on a coarser mask", ScratchMode::Erase, {{0, 0, 0}, {1, 1, 1}, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchWorld world(Filled(100, 100, 255), c.layout);
    world.StartPass(c.mode);
    world.WaitLive();
    EXPECT_EQ(world.renderer->sprite, world.card().surfaceSprite()) << "the layer shows the painted picture";
    world.Sweep({0, 0, world.maskWidth(), world.maskHeight()});
    const bool erase = c.mode == ScratchMode::Erase;
    // Exact equality is meant: a single texel left partly printed would show here.
    EXPECT_EQ(world.custom->GetEraseProgress(), erase ? 1.0f : 0.0f);
    EXPECT_TRUE(world.meter().isCompleted);
    const Image& shown = world.card().surfaceSprite()->image();
    // Starts at 3 and steps by 4 to visit the alpha bytes.
    for (size_t i = 3; i < shown.rgba.size(); i += 4) ASSERT_EQ(shown.rgba[i], erase ? 0 : 255) << "pixel " << i / 4;
  }
}

TEST(ScratchCardCustom, TexelsLessOpaqueThanTheCutOffDoNotCount) {
  // The left half is nearly see-through (alpha 40 < 0.33), the right half opaque.
  Image picture = Filled(100, 100, 255);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) picture.rgba[(size_t(y) * 100 + size_t(x)) * 4 + 3] = 40;
  struct Case {
    ScratchMode mode;
    bool cutOff;
    float expected;
  };
  // Sweeping the right half covers everything that counts when the cut-off is on, so Erase reaches
  // 1 and Restore 0. With it off the left 50 columns count too, and the same sweep reads 0.5.
  const Case cases[] = {
      {ScratchMode::Erase, true, 1.0f},
      {ScratchMode::Restore, true, 0.0f},
      {ScratchMode::Erase, false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode == ScratchMode::Erase ? "erase" : "restore") + (c.cutOff ? " with" : " without") + " the cut-off");
    ScratchWorld world(picture);
    world.manager().ScratchSurfaceSpriteHasAlpha = c.cutOff;
    world.StartPass(c.mode);
    world.WaitLive();
    world.Sweep({50, 0, 50, 100});
    EXPECT_EQ(world.custom->GetEraseProgress(), c.expected);
  }
}

TEST(ScratchCardCustom, TheScratchingFlagsFollowWhetherPrintsLandOnTheLayer) {
  ScratchWorld world;
  world.StartPass(ScratchMode::Erase);
  world.WaitLive();
  world.Press();
  world.BrushAt({50, 50});
  EXPECT_TRUE(world.card().IsScratched);
  EXPECT_TRUE(world.surfaceScratching());
  const float painted = world.custom->GetEraseProgress();
  EXPECT_GT(painted, 0.0f);

  // A new stroke that starts just off the left edge: the print would overlap the layer,
  // but only prints whose centre lies on it draw.
  world.Release();
  world.Press();
  world.BrushAt({-1, 50});
  EXPECT_FALSE(world.card().IsScratched);
  EXPECT_FALSE(world.surfaceScratching());
  EXPECT_EQ(world.custom->GetEraseProgress(), painted) << "prints outside draw nothing";

  world.BrushAt({20, 80});
  EXPECT_TRUE(world.surfaceScratching());
  // The stroke runs off the layer within one frame: its line printed on the layer, then
  // left it.
  world.BrushAt({-30, 80});
  EXPECT_TRUE(world.card().IsScratched);
  EXPECT_FALSE(world.surfaceScratching());
  // Both ends of this move lie outside, so the card's flag drops as well.
  world.BrushAt({-30, 60});
  EXPECT_FALSE(world.card().IsScratched);
  EXPECT_FALSE(world.surfaceScratching());
  world.BrushAt({20, 60});
  EXPECT_TRUE(world.surfaceScratching());
  world.Release();
  EXPECT_FALSE(world.card().IsScratched) << "no stroke, no print";
  EXPECT_TRUE(world.surfaceScratching()) << "the surface's flag waits for a print outside or the end of the pass";
  world.custom->EndScratch();
  EXPECT_FALSE(world.surfaceScratching());
}

TEST(ScratchCardCustom, ABrushOverASeeThroughPartOfTheLayerNeitherPaintsNorScratches) {
  // A full-frame layer whose only pixels are the strip of rows 40 to 59, as a nose strip
  // drawn on the character's frame.
  Image frame = Filled(100, 100, 0);
  // Four bytes a pixel and 100 pixels a row, so the range begins at row 40 and stops before row
  // 60.
  for (size_t i = 40 * 100 * 4; i < 60 * 100 * 4; ++i) frame.rgba[i] = 255;
  ScratchWorld world(std::move(frame));
  world.StartPass(ScratchMode::Restore);
  world.WaitLive();
  const float start = world.custom->GetEraseProgress();
  world.Press();
  world.BrushAt({50, 20});
  EXPECT_FALSE(world.card().IsScratched);
  EXPECT_FALSE(world.surfaceScratching()) << "the tool's loop stays silent off the strip";
  EXPECT_EQ(world.custom->GetEraseProgress(), start);

  // Centred on 36, the print covers 31 to 41 and so touches row 40, although its centre is over a
  // see-through pixel. At 20 it covered 15 to 25 and met nothing.
  world.BrushAt({50, 36});  // the brush's lower edge reaches the strip
  EXPECT_TRUE(world.surfaceScratching());
  world.BrushAt({50, 50});
  EXPECT_TRUE(world.card().IsScratched);
  EXPECT_LT(world.custom->GetEraseProgress(), start);
  world.BrushAt({50, 90});  // the line of prints leaves the strip within the frame
  EXPECT_FALSE(world.surfaceScratching());
  world.Release();
}

TEST(ScratchCardCustom, EndingAtSixtyPercentShowsTheFinishedLayerInFull) {
  for (ScratchMode mode : {ScratchMode::Erase, ScratchMode::Restore}) {
    const bool erase = mode == ScratchMode::Erase;
    SCOPED_TRACE(erase ? "Erase" : "Restore");
    ScratchWorld world;
    world.StartPass(mode);
    world.WaitLive();
    // 60 of 100 columns: Erase reads 0.6, and Restore reads 0.4, which its check takes as 0.6
    // restored.
    world.Sweep({0, 0, 60, 100});
    EXPECT_EQ(world.custom->GetEraseProgress(), erase ? 0.6f : 0.4f);
    ASSERT_TRUE(erase ? world.custom->CheckProgessErase(0.6f) : world.custom->CheckProgessRestore(0.6f));
    world.custom->EndScratch();
    // A finished Erase hides the layer by switching its renderer off; a finished Restore keeps it
    // on and swaps the painted sprite for the original.
    EXPECT_EQ(world.renderer->enabled(), !erase);
    if (!erase) {
      EXPECT_EQ(world.renderer->sprite, world.picture) << "the layer's own picture, unmasked";
    }
    EXPECT_TRUE(world.meter().isCompleted);
    EXPECT_FALSE(world.card().init);
    EXPECT_FALSE(world.surfaceScratching());
    EXPECT_FALSE(world.card().hasSurfaceMaterial());
    // The ended surface takes no more prints.
    world.Sweep({0, 0, 100, 100});
    // Ending marks the pass complete but leaves the progress where painting stopped; it does not
    // jump to 1 or 0.
    EXPECT_EQ(world.custom->GetEraseProgress(), erase ? 0.6f : 0.4f);
  }
}

TEST(ScratchCardCustom, EndScratchWithoutALayerDoesNothing) {
  ScratchWorld world;
  world.StartPass(ScratchMode::Erase);
  world.WaitLive();
  // Without a target, EndScratch must leave before it changes anything: the card stays live, keeps
  // its material, and the meter is not marked complete.
  world.custom->spriteTarget = nullptr;
  world.custom->EndScratch();
  EXPECT_TRUE(world.card().init);
  EXPECT_FALSE(world.meter().isCompleted);
  EXPECT_TRUE(world.card().hasSurfaceMaterial());
}

TEST(ScratchCardCustom, ANewPassReadsItsStartProgressAtOnceAndWhileItIsSetUp) {
  struct Case {
    const char* name;
    bool ended;  // the first pass was ended before the next was asked for
    ScratchMode second;
  };
  const Case cases[] = {
      {"left running, then Erase", false, ScratchMode::Erase},
      {"left running, then Restore", false, ScratchMode::Restore},
      {"ended, then Erase", true, ScratchMode::Erase},
      {"ended, then Restore", true, ScratchMode::Restore},
  };
  for (const auto& [name, ended, second] : cases) {
    SCOPED_TRACE(name);
    const float start = second == ScratchMode::Erase ? 0.0f : 1.0f;
    ScratchWorld world;
    world.StartPass(ScratchMode::Erase);
    world.WaitLive();
    world.Sweep({0, 0, 60, 100});
    // Leaves a value unlike either start value, so a leftover from the first pass would be
    // noticed.
    ASSERT_EQ(world.custom->GetEraseProgress(), 0.6f);
    if (ended) world.custom->EndScratch();

    // The finger stays down and keeps brushing while the next pass is set up.
    world.Press();
    world.BrushAt({50, 50});
    world.StartPass(second);
    EXPECT_EQ(world.custom->GetEraseProgress(), start);
    int frames = 0;
    // Brushes on during the whole set-up. x runs from 10 to 69 at most, so the tool stays over the
    // layer and any print that got through would change the progress.
    for (; !world.card().init && frames < 60; ++frames) {
      world.BrushAt({float(10 + frames), 50});
      ASSERT_EQ(world.custom->GetEraseProgress(), start) << "frame " << frames << " of the set-up";
    }
    EXPECT_TRUE(world.card().init);
    EXPECT_GE(float(frames) * kDt, ScratchCardCustom::kInitDelay);
    world.Release();
    // Some live frames with the pointer up, to show that no stroke from the set-up is printed
    // late.
    world.Tick(3);
    EXPECT_EQ(world.custom->GetEraseProgress(), start) << "live, before any print";
    const Image& shown = world.card().surfaceSprite()->image();
    for (size_t i = 3; i < shown.rgba.size(); i += 4)
      ASSERT_EQ(shown.rgba[i], second == ScratchMode::Erase ? 255 : 0) << "the layer starts whole in Erase, hidden in Restore";
  }
}

TEST(ScratchCardCustom, ANewPassCancelsTheSetUpOfTheOneBeforeIt) {
  ScratchWorld world;
  GameObject* other = world.engine.scene().CreateObject("OtherLayer");
  auto* otherRenderer = other->AddComponent<SpriteRenderer>();
  // A size of its own, 40 x 20, so the mask width tells which layer the live pass was built for.
  otherRenderer->sprite = Sprite::FromImage(Filled(40, 20, 255), "other");
  world.StartPass(ScratchMode::Erase);
  // Far enough for the card to hold the first layer, yet before it goes live, so the new request
  // falls in the middle of the set-up.
  world.Tick(5);
  ASSERT_EQ(world.card().surface.get(), world.renderer) << "the first pass has prepared its layer";
  const long secondAsked = world.engine.time().frameCount;
  world.StartPass(ScratchMode::Restore, other);
  // Records the first frame in which the card is live; -1 means it has not happened yet.
  long live = -1;
  for (int i = 0; i < 60 && live < 0; ++i) {
    world.Tick();
    if (world.card().init) live = world.engine.time().frameCount;
  }
  ASSERT_GT(live, 0);
  // If the first set-up still ran, the card would go live about five frames early, and the wait
  // counted from the second request would fall short of the delay.
  EXPECT_GE(float(live - secondAsked) * kDt, ScratchCardCustom::kInitDelay) << "the first set-up never went live";
  EXPECT_EQ(world.card().surface.get(), otherRenderer);
  EXPECT_EQ(world.card().mode(), ScratchMode::Restore);
  EXPECT_EQ(world.card().mask().width(), 40);
  EXPECT_EQ(world.custom->GetEraseProgress(), 1.0f);
}

TEST(ScratchCardCustom, WithoutASurfaceThePassLogsAndDoesNothing) {
  test::LogCapture log;
  Engine engine(ScratchWorld::Config());
  GameObject* holder = engine.scene().CreateObject("Scratch");
  // The manager is added without a Card, and the component is made by hand before Instance() is
  // asked for, so Instance() finds this one. ScratchWorld would bring in the complete surface
  // instead.
  holder->AddComponent<ScratchCardManager>();
  auto* custom = holder->AddComponent<ScratchCardCustom>();
  ASSERT_EQ(ScratchCardCustom::Instance(), custom);
  GameObject* layer = engine.scene().CreateObject("Layer");
  auto picture = Sprite::FromImage(Filled(10, 10, 255), "layer");
  layer->AddComponent<SpriteRenderer>()->sprite = picture;
  custom->SetDataFromGirl(layer, picture, ScratchMode::Restore);
  custom->SetDataFromTool(picture, layer->transform());
  for (int i = 0; i < 30; ++i) engine.Tick(kDt);
  // One message for the pass, not one for each call or each of the 30 frames.
  EXPECT_EQ(log.Count("ScratchCard is null!"), 1);
  // The start value of Restore is readable even though there is nothing to paint on, and the layer
  // keeps its own picture.
  EXPECT_EQ(custom->GetEraseProgress(), 1.0f);
  EXPECT_EQ(layer->GetComponent<SpriteRenderer>()->sprite, picture);
}

// Random strokes with a soft brush over a picture with see-through parts: the meter must
// always read what a full rescan of the mask gives, and the shown picture must match the
// mask everywhere, although only printed rectangles are ever recomputed.
TEST(ScratchCardCustom, TheMeterMatchesAFullRescanAfterRandomStrokes) {
  // A fixed seed repeats the same strokes on each run with the same standard library, so a
  // reported stroke and step can be found again. The generator is shared, so the two modes get
  // different strokes.
  std::mt19937 rng(77);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  Image picture = Filled(90, 70, 255);
  for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = uint8_t(rng() % 256);
  for (ScratchMode mode : {ScratchMode::Erase, ScratchMode::Restore}) {
    SCOPED_TRACE(mode == ScratchMode::Erase ? "Erase" : "Restore");
    ScratchWorld world(picture, {{0.5f, -0.3f, 0}, {1.3f, 0.8f, 1}, 1});
    // Alpha falls by 40 for each pixel from the centre (6, 6): 255 in the middle, 15 at distance
    // 6. The corners are about 8.5 away and would go negative, so max holds them at 0 before the
    // cast to a byte.
    Image soft = Filled(13, 13, 0);
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 13; ++x)
        soft.rgba[(size_t(y) * 13 + size_t(x)) * 4 + 3] =
            uint8_t(std::max(0.0f, 255 - 40 * std::hypot(float(x) - 6, float(y) - 6)));
    world.brush = Sprite::FromImage(soft, "soft");
    world.manager().EraseTextureScale = {1.5f, 0.7f};
    world.StartPass(mode);
    world.WaitLive();
    for (int stroke = 0; stroke < 12; ++stroke) {
      world.Press();
      for (int step = 0; step < 15; ++step) {
        // Points reach 20 texels past each side of the 90 x 70 mask, so strokes cross its edges.
        // The braces fix the order of evaluation: x is drawn before y.
        world.BrushAt({uniform(-20, 110), uniform(-20, 90)});
        const PaintMask& mask = world.card().mask();
        // Rescans the mask over the texels that count. 85 is the first alpha to do so: 85 / 255 =
        // 0.333 clears the 0.33 cut-off, while 84 / 255 = 0.329 does not.
        int64_t sum = 0, counted = 0;
        for (int y = 0; y < 70; ++y)
          for (int x = 0; x < 90; ++x)
            if (world.picture->image().rgba[(size_t(y) * 90 + size_t(x)) * 4 + 3] >= 85) {
              sum += mask.At(x, y);
              ++counted;
            }
        // Compared for equality, so a running total that drifted by one step in one texel could
        // show up; the sum is kept in integers and divided once, in double, before rounding to
        // float.
        ASSERT_EQ(world.custom->GetEraseProgress(), float(double(sum) / (double(counted) * 255)))
            << "stroke " << stroke << " step " << step;
        const Image& shown = world.card().surfaceSprite()->image();
        const Image& own = world.picture->image();
        for (int y = 0; y < 70; ++y)
          for (int x = 0; x < 90; ++x) {
            const size_t i = (size_t(y) * 90 + size_t(x)) * 4 + 3;
            // Mask 255 hides a pixel and 0 leaves its own alpha; adding 127 rounds to nearest.
            // Alpha 200 under mask 100 gives (200 * 155 + 127) / 255 = 122, where plain division
            // would cut 121.6 down to 121. A stale pixel outside the latest print would fail here.
            ASSERT_EQ(shown.rgba[i], (own.rgba[i] * (255 - mask.At(x, y)) + 127) / 255)
                << "pixel " << x << "," << y << ", stroke " << stroke << " step " << step;
          }
      }
      world.Release();
    }
  }
}

}  // namespace
}  // namespace rp
