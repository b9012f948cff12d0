#include "engine/render/sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "engine/resources.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

class SpriteAsset : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(root / "Sprites" / "Tools"); }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  EngineConfig Config() const {
    EngineConfig cfg;
    cfg.resourcesDir = root.string();
    return cfg;
  }
  static std::string Svg(const std::string& extra) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" " + extra +
           "><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#ff0000\"/></svg>";
  }
  fs::path root = fs::temp_directory_path() / ("rp_sprites_" + std::to_string(::getpid()));
};

TEST_F(SpriteAsset, LoadsAnSvgAtItsOwnSizeWithTheCentreAsPivot) {
  Write("Sprites/Tools/stick.svg", Svg(""));
  Engine engine(Config());
  auto sprite = engine.resources().Load<Sprite>("Sprites/Tools/stick.svg");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->width(), 40);
  EXPECT_EQ(sprite->height(), 20);
  EXPECT_EQ(sprite->worldSize(), (Vec2{0.4f, 0.2f}));
  EXPECT_EQ(sprite->pivot(), (Vec2{0.5f, 0.5f}));
  // Left half painted, right half transparent.
  EXPECT_EQ(sprite->AlphaAt({-0.1f, 0}), 255);
  EXPECT_EQ(sprite->AlphaAt({0.1f, 0}), 0);
  EXPECT_EQ(sprite->AlphaAt({-0.3f, 0}), 0);
  EXPECT_EQ(sprite->image().rgba[0], 255);
  // The extension may be left out.
  EXPECT_TRUE(engine.resources().Load<Sprite>("Sprites/Tools/stick"));
}

TEST_F(SpriteAsset, AnSvgMayNameItsPivot) {
  Write("Sprites/Tools/tip.svg", Svg("data-pivot=\"0.25 0\""));
  Engine engine(Config());
  auto sprite = engine.resources().Load<Sprite>("Sprites/Tools/tip.svg");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->pivot(), (Vec2{0.25f, 0}));
  Rect b = sprite->localBounds();
  EXPECT_NEAR(b.x, -0.1f, 1e-6f);
  EXPECT_NEAR(b.y, 0, 1e-6f);
}

TEST_F(SpriteAsset, BadFilesAreReportedByNameAndYieldNothing) {
  Write("Sprites/Tools/broken.svg", "this is not a picture");
  Write("Sprites/Tools/badpivot.svg", Svg("data-pivot=\"left\""));
  Engine engine(Config());
  test::LogCapture log;
  struct Case {
    const char* path;
    const char* error;
  } cases[] = {
      {"Sprites/Tools/missing.svg", "Sprites/Tools/missing.svg: no such file"},
      {"Sprites/Tools/broken.svg", "Sprites/Tools/broken.svg: not a readable SVG picture"},
      {"Sprites/Tools/badpivot.svg", "Sprites/Tools/badpivot.svg: data-pivot: expected two fractions from 0 to 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine.resources().Load<Sprite>(c.path), nullptr) << c.path;
    EXPECT_EQ(log.Count(c.error), 1) << c.error;
  }
}

TEST(Sprite, ChangedRectanglesAddUpSinceAVersion) {
  Image image{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
  auto sprite = Sprite::FromImage(std::move(image), "canvas");
  const uint64_t start = sprite->version();
  EXPECT_FALSE(sprite->changing());
  EXPECT_TRUE(sprite->ChangedSince(start).Empty());
  sprite->MarkDirty({-5, -5, 10, 10});  // clipped to the picture
  EXPECT_EQ(sprite->ChangedSince(start), (RectI{0, 0, 5, 5}));
  const uint64_t seen = sprite->version();
  sprite->MarkDirty({10, 20, 4, 4});
  sprite->MarkDirty({30, 40, 2, 2});
  EXPECT_EQ(sprite->ChangedSince(seen), (RectI{10, 20, 22, 22}));
  EXPECT_EQ(sprite->ChangedSince(start), (RectI{0, 0, 32, 42}));
  EXPECT_TRUE(sprite->ChangedSince(sprite->version()).Empty());
  const uint64_t before = sprite->version();
  sprite->MarkDirty({100, 100, 5, 5});  // wholly outside: nothing changed
  EXPECT_EQ(sprite->version(), before);
  EXPECT_TRUE(sprite->changing());
}

TEST(Sprite, ChangesBeyondTheHistoryStillCoverEverything) {
  Image image{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
  auto sprite = Sprite::FromImage(std::move(image), "canvas");
  std::vector<std::pair<uint64_t, RectI>> marks;
  for (int i = 0; i < 60; ++i) {
    RectI r{(i * 7) % 60, (i * 13) % 60, 3, 2};
    marks.push_back({sprite->version(), r});
    sprite->MarkDirty(r);
  }
  // Whatever version a texture last saw, what changed after it lies inside the answer.
  for (size_t from = 0; from < marks.size(); ++from) {
    RectI u = sprite->ChangedSince(marks[from].first);
    for (size_t k = from; k < marks.size(); ++k) {
      const RectI& r = marks[k].second;
      ASSERT_TRUE(r.x >= u.x && r.y >= u.y && r.x + r.w <= u.x + u.w && r.y + r.h <= u.y + u.h) << from << " " << k;
    }
  }
}

}  // namespace
}  // namespace rp
