/*
 * Checks how pictures become sprites: loaded from SVG files, taken from the build's compiled
 * copies, or made in code. The file tests write sources into a temporary resources folder, load
 * them through an engine and check size, pivot, trimming, hit tests and when pixels are decoded.
 * The remaining tests work without files: they check which squares of a picture are drawn, and how
 * a sprite tells by version number which part changed, so that a texture can catch up from
 * whatever version it last saw.
 */
#include "engine/render/sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content_hash.h"
#include "engine/engine.h"
#include "engine/render/image_io.h"
#include "engine/render/image_trim.h"
#include "engine/render/picture_store.h"
#include "engine/resources.h"
#include "support/log_capture.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

// Gives each test a resources folder of its own, made before and removed after it; the process id
// in the name keeps test programs running side by side apart. A test writes its files first and
// then makes its engine from Config().
class SpriteAsset : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(root / "Sprites" / "Tools"); }
  void TearDown() override { fs::remove_all(root); }
  // Replaces what the file held before. The folder must exist already, because a stream that fails
  // to open drops the text without an error.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  EngineConfig Config() const {
    EngineConfig cfg;
    cfg.resourcesDir = root.string();
    return cfg;
  }
  // A 40x20 picture with its left half red and its right half transparent; the extra text lands
  // among the attributes of the svg element.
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
  // 100 pixels make a unit, so 40x20 pixels are 0.4x0.2 units.
  EXPECT_EQ(sprite->worldSize(), (Vec2{0.4f, 0.2f}));
  EXPECT_EQ(sprite->pivot(), (Vec2{0.5f, 0.5f}));
  // Left half painted, right half transparent.
  EXPECT_EQ(sprite->AlphaAt({-0.1f, 0}), 255);
  EXPECT_EQ(sprite->AlphaAt({0.1f, 0}), 0);
  // Left of the picture, which spans x -0.2..0.2: a miss answers 0 and not an error.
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
  // A quarter of the 0.4 width lies left of the pivot, so the picture starts at -0.1. The second
  // fraction counts up from the bottom, so 0 puts the bottom edge on the pivot.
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
    // Each failure is logged exactly once, with the path in front so that the bad file can be
    // found.
    EXPECT_EQ(log.Count(c.error), 1) << c.error;
  }
}

// A 100x60 canvas with a 20x20 square at (30, 10) from the top-left.
std::string SquareSvg(const char* colour = "#00ff00") {
  // The colour is part of the text, so another colour gives another content hash while the square
  // and its trimmed rectangle stay the same.
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"60\">") +
         "<rect x=\"30\" y=\"10\" width=\"20\" height=\"20\" fill=\"" + colour + "\"/></svg>";
}

TEST_F(SpriteAsset, APictureIsTrimmedToItsContentButPlacedByItsCanvas) {
  Write("Sprites/Tools/square.svg", SquareSvg());
  Engine engine(Config());
  auto sprite = engine.resources().Load<Sprite>("Sprites/Tools/square.svg");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->canvasSize(), (Vec2i{100, 60}));
  EXPECT_EQ(sprite->worldSize(), (Vec2{1.0f, 0.6f}));
  EXPECT_EQ(sprite->content(), (RectI{29, 9, 22, 22})) << "the square and a transparent pixel around it";
  EXPECT_EQ(sprite->image().width, 22);
  // The canvas is centred on the pivot and spans x -0.5..0.5 and y -0.3..0.3. The content starts
  // 29 pixels in, at -0.5 + 0.29 = -0.21, and its top is 9 pixels down, at 0.3 - 0.09 = 0.21.
  const Rect canvas = sprite->canvasBounds(), drawn = sprite->localBounds();
  EXPECT_NEAR(canvas.x, -0.5f, 1e-6f);
  EXPECT_NEAR(canvas.y, -0.3f, 1e-6f);
  EXPECT_NEAR(drawn.x, -0.21f, 1e-6f);
  EXPECT_NEAR(drawn.y + drawn.h, 0.21f, 1e-6f) << "9 pixels below the canvas top";
  EXPECT_NEAR(drawn.w, 0.22f, 1e-6f);
  // The square's centre lies 0.1 left of and 0.1 above the canvas centre.
  EXPECT_EQ(sprite->AlphaAt({-0.1f, 0.1f}), 255);
  // This point is canvas pixel (70, 30), while the content ends at x 51. No pixels are kept there,
  // so the hit test has to answer 0 without reading any.
  EXPECT_EQ(sprite->AlphaAt({0.2f, 0}), 0) << "on the canvas, off the content";
  EXPECT_FALSE(sprite->opaque());

  EngineConfig whole = Config();
  // Without trimming the content is the whole canvas, yet the same point must give the same hit:
  // trimming may change what is stored, not where things are.
  whole.trimPictures = false;
  Engine untrimmed(whole);
  auto full = untrimmed.resources().Load<Sprite>("Sprites/Tools/square.svg");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->content(), (RectI{0, 0, 100, 60}));
  EXPECT_EQ(full->localBounds(), full->canvasBounds());
  EXPECT_EQ(full->AlphaAt({-0.1f, 0.1f}), 255);
}

TEST_F(SpriteAsset, ReleasedPixelsKeepTheAlphaAndComeBackWhenWanted) {
  Write("Sprites/Tools/square.svg", SquareSvg());
  Engine engine(Config());
  auto sprite = engine.resources().Load<Sprite>("Sprites/Tools/square.svg");
  ASSERT_TRUE(sprite);
  // A copy, not a reference, since releasing the pixels empties the image it would refer to.
  const std::vector<uint8_t> pixels = sprite->image().rgba;
  sprite->ReleasePixels();
  EXPECT_FALSE(sprite->hasPixels());
  EXPECT_EQ(sprite->AlphaAt({-0.1f, 0.1f}), 255);
  EXPECT_FALSE(sprite->hasPixels()) << "a hit test needs the alpha only";
  // Asking for the image decodes it again, and the result must match the first decoding byte for
  // byte.
  EXPECT_EQ(sprite->image().rgba, pixels);
  EXPECT_TRUE(sprite->hasPixels());

  // Pixels made in code are never let go.
  auto made = Sprite::FromImage(Image{2, 2, std::vector<uint8_t>(16, 255)}, "made");
  // There is no file to decode these from again, so releasing them would lose them; the call
  // leaves them in place.
  made->ReleasePixels();
  EXPECT_TRUE(made->hasPixels());
}

TEST_F(SpriteAsset, TheBuildsCompiledPictureIsUsedOnlyForTheContentItWasMadeFrom) {
  Write("Sprites/Tools/square.svg", SquareSvg());
  // A compiled copy of the square, in blue so that it can be told from the source.
  const fs::path store = root / "compiled";
  fs::create_directories(store);
  std::string error;
  auto blue = DecodeImage(SquareSvg("#0000ff"), "SVG", error);
  ASSERT_TRUE(blue) << error;
  CompiledPicture compiled;
  compiled.file = "square.png";
  compiled.source = "Sprites/Tools/square.svg";
  compiled.canvas = {100, 60};
  compiled.content = {29, 9, 22, 22};
  // The stored file holds just the trimmed 22x22 pixels, while the index keeps the canvas size and
  // where on it they belong.
  ASSERT_EQ(SavePng(Crop(*blue, compiled.content), (store / "square.png").string()), "");
  // Filed under the hash of the green source, not of the blue picture saved: a lookup goes by the
  // source's text, and the blue only shows which copy was used.
  std::ofstream(store / PictureStore::kIndexFile) << PictureStore::IndexText({{ContentHash(SquareSvg()), compiled}});

  EngineConfig cfg = Config();
  cfg.picturesDir = store.string();
  {
    // This engine and its sprite are gone before the source is rewritten, so the next load starts
    // from the new text.
    Engine engine(cfg);
    auto sprite = engine.resources().Load<Sprite>("Sprites/Tools/square.svg");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->hasPixels()) << "placed from the index, decoded when first wanted";
    EXPECT_EQ(sprite->content(), compiled.content);
    const Image& pixels = sprite->image();
    ASSERT_EQ(pixels.width, 22);
    // The middle pixel of the 22 wide image: 11 * 22 + 11 = 253, times 4 bytes is 1012, plus 2 for
    // the blue byte.
    EXPECT_EQ(pixels.rgba[(11 * 22 + 11) * 4 + 2], 255) << "blue: from the compiled copy";
  }
  // The source changed since the build: it is drawn from the source.
  Write("Sprites/Tools/square.svg", SquareSvg("#ff0000"));
  Engine engine(cfg);
  auto sprite = engine.resources().Load<Sprite>("Sprites/Tools/square.svg");
  ASSERT_TRUE(sprite);
  // The red text has a hash the index does not know, so the source was decoded during the load,
  // unlike the compiled picture above, which waited.
  EXPECT_TRUE(sprite->hasPixels());
  EXPECT_EQ(sprite->image().rgba[(11 * 22 + 11) * 4 + 0], 255) << "red: from the source";
  // A compiled file that has gone missing falls back on the source as well.
  fs::remove(store / "square.png");
  // Back to the green text, whose hash the index still lists, so the lookup succeeds and only the
  // missing PNG can send the sprite back to its source.
  Write("Sprites/Tools/square.svg", SquareSvg());
  Engine later(cfg);
  auto again = later.resources().Load<Sprite>("Sprites/Tools/square.svg");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->image().rgba[(11 * 22 + 11) * 4 + 1], 255) << "green: from the source";
}

TEST(Sprite, ALargePictureIsDrawnInTheSquaresTheBuildFoundWithoutDecodingIt) {
  // 200x130: squares of 64 pixels in 4 columns and 3 rows, the last ones cut short.
  LoadedPicture picture;
  picture.canvas = {200, 130};
  picture.content = {0, 0, 200, 130};
  // One digit for each square, row by row: 0 shows nothing, 1 shows something, 2 is wholly opaque.
  // The three strings join into one of 12 digits.
  picture.cells = "0120" "0000" "2001";
  // No such file exists, so the regions below can only come from the digits.
  picture.source.sourceFile = "/nowhere/big.svg";
  picture.source.content = picture.content;
  auto sprite = Sprite::FromPicture(std::move(picture), "big");
  const auto& regions = sprite->drawnRegions();
  // The zeros are left out and the rest keep their order. The digit at index 8 is row 2, column 0:
  // y 128, with 130 - 128 = 2 rows left. Index 11 is column 3: x 192, with 200 - 192 = 8 columns
  // left.
  ASSERT_EQ(regions.size(), 4u);
  EXPECT_EQ(regions[0].rect, (RectI{64, 0, 64, 64}));
  EXPECT_FALSE(regions[0].opaque);
  EXPECT_TRUE(regions[1].opaque);
  EXPECT_EQ(regions[2].rect, (RectI{0, 128, 64, 2}));
  EXPECT_EQ(regions[3].rect, (RectI{192, 128, 8, 2}));
  EXPECT_FALSE(sprite->hasPixels()) << "nothing decoded to know where to draw";
}

TEST(ImageCells, EachSquareSaysWhetherItShowsAnythingAndWhetherItIsOpaque) {
  Image image{5, 3, std::vector<uint8_t>(5 * 3 * 4, 0)};
  // Sets the alpha alone and leaves the colour at zero, since only the alpha decides what a
  // square's digit is.
  const auto alpha = [&](int x, int y, uint8_t a) { image.rgba[(size_t(y) * 5 + size_t(x)) * 4 + 3] = a; };
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) alpha(x, y, 255);  // the first square: opaque
  alpha(3, 0, 1);                                  // the second: one faint pixel
  alpha(4, 2, 255);                                // the last square, one pixel: opaque
  // Squares of 2 on a 5x3 image make 3 columns and 2 rows, the last column and row one pixel
  // thick. An alpha of 1 already counts as showing something, and a cut-off square is opaque when
  // the pixels it does have are.
  EXPECT_EQ(DrawnCells(AlphaView::Of(image), 2), "210" "002");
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
  // The smallest rectangle around both marks: from (10, 20) to (32, 42), which is 22 each way.
  // Counted from the start, the first mark stretches it to the corner at (0, 0).
  EXPECT_EQ(sprite->ChangedSince(seen), (RectI{10, 20, 22, 22}));
  EXPECT_EQ(sprite->ChangedSince(start), (RectI{0, 0, 32, 42}));
  EXPECT_TRUE(sprite->ChangedSince(sprite->version()).Empty());
  const uint64_t before = sprite->version();
  sprite->MarkDirty({100, 100, 5, 5});  // wholly outside: nothing changed
  // An unchanged version keeps textures from uploading for a mark that touched no pixel.
  EXPECT_EQ(sprite->version(), before);
  EXPECT_TRUE(sprite->changing());
}

// With 60 marks the sprite may merge or forget old ones, so the answer for an old version may be
// larger than needed but must never miss a change. That is why the test asks for containment, not
// for an exact rectangle.
TEST(Sprite, ChangesBeyondTheHistoryStillCoverEverything) {
  Image image{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
  auto sprite = Sprite::FromImage(std::move(image), "canvas");
  std::vector<std::pair<uint64_t, RectI>> marks;
  for (int i = 0; i < 60; ++i) {
    // Starts reach at most 59, so the marks end by 62 and 61 in a 64 pixel picture. None is
    // clipped, and each can be compared as given.
    RectI r{(i * 7) % 60, (i * 13) % 60, 3, 2};
    // The version is taken before the mark, so the answer for it has to include this mark and
    // every later one.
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
