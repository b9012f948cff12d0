// The build's picture compiler (tools/pictures) run on a small folder of pictures: it
// writes trimmed copies the game finds by content, keeps what did not change and removes
// what is no longer needed; broken art fails it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/content_hash.h"
#include "engine/engine.h"
#include "engine/render/image_io.h"
#include "engine/render/image_scale.h"
#include "engine/render/picture_preload.h"
#include "engine/render/picture_store.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

namespace fs = std::filesystem;

fs::path Compiler() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "rp-compile-pictures"; }

// Runs the compiler; its exit code, with what it printed in `said`.
int Compile(const fs::path& resources, const fs::path& out, std::string* said = nullptr) {
  const fs::path log = out.parent_path() / "compiler.txt";
  const std::string command = "'" + Compiler().string() + "' '" + resources.string() + "' '" + out.string() + "' >'" +
                              log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  if (said) *said = test::ReadText(log);
  return WEXITSTATUS(status);
}

std::string Square(int x, const char* colour) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"60\"><rect x=\"" + std::to_string(x) +
         "\" y=\"10\" width=\"20\" height=\"20\" fill=\"" + colour + "\"/></svg>";
}

TEST(PictureCompiler, WritesTrimmedPicturesTheGameFindsByContent) {
  ASSERT_TRUE(fs::exists(Compiler())) << Compiler();
  test::TempDir dir("pictures");
  const fs::path resources = dir / "resources", out = dir / "pictures";
  test::WriteText(resources / "Sprites/Tools/left.svg", Square(0, "#ff0000"));
  test::WriteText(resources / "Sprites/Tools/right.svg", Square(80, "#0000ff"));
  test::WriteText(resources / "Sprites/Tools/same_as_left.svg", Square(0, "#ff0000"));
  std::string said;
  ASSERT_EQ(Compile(resources, out, &said), 0) << said;

  PictureStore store(out.string());
  EXPECT_EQ(store.size(), 2u) << "one picture per distinct content";
  auto left = store.Find(ContentHash(Square(0, "#ff0000")));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->canvas, (Vec2i{100, 60}));
  EXPECT_EQ(left->content, (RectI{0, 9, 21, 22}));
  EXPECT_FALSE(left->opaque);
  EXPECT_TRUE(fs::exists(store.PathOf(*left)));

  // The game places and draws it as it would the source.
  EngineConfig config;
  config.resourcesDir = resources.string();
  config.picturesDir = out.string();
  {
    Engine engine(config);
    auto sprite = engine.resources().Load<Sprite>("Sprites/Tools/right.svg");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->hasPixels()) << "taken from the compiled pictures";
    EXPECT_EQ(sprite->content(), (RectI{79, 9, 21, 22}));
    EXPECT_EQ(sprite->image().rgba[(10 * 21 + 10) * 4 + 2], 255);
  }

  // An edit: the changed picture is made again, the other kept, the stale file removed.
  const fs::path oldRight = store.PathOf(*store.Find(ContentHash(Square(80, "#0000ff"))));
  const auto leftTime = fs::last_write_time(store.PathOf(*left));
  test::WriteText(resources / "Sprites/Tools/right.svg", Square(40, "#0000ff"));
  ASSERT_EQ(Compile(resources, out), 0);
  PictureStore again(out.string());
  EXPECT_EQ(again.size(), 2u);
  ASSERT_TRUE(again.Find(ContentHash(Square(40, "#0000ff"))));
  EXPECT_FALSE(fs::exists(oldRight));
  EXPECT_EQ(fs::last_write_time(again.PathOf(*again.Find(ContentHash(Square(0, "#ff0000"))))), leftTime);

  // Broken art stops the build.
  test::WriteText(resources / "Sprites/Tools/broken.svg", "not a picture");
  EXPECT_EQ(Compile(resources, out), 1);
}

// A picture large enough to be drawn in squares, with soft edges (so halving it means something).
std::string Large(const char* colour) {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"301\" height=\"200\"><circle cx=\"150\" ") +
         "cy=\"100\" r=\"90\" fill=\"" + colour + "\" fill-opacity=\"0.8\"/></svg>";
}

TEST(PictureCompiler, ALargePictureGetsAHalfSizeCopyThatAHalvingOutputUsesAlone) {
  test::TempDir dir("pictures_half");
  const fs::path resources = dir / "resources", out = dir / "pictures";
  test::WriteText(resources / "Sprites/UI/drawn.svg", Large("#ff8000"));
  test::WriteText(resources / "Sprites/UI/preloaded.svg", Large("#0080ff"));
  test::WriteText(resources / "Sprites/Tools/small.svg", Square(0, "#ff0000"));
  std::string said;
  ASSERT_EQ(Compile(resources, out, &said), 0) << said;

  PictureStore store(out.string());
  auto drawn = store.Find(ContentHash(Large("#ff8000")));
  ASSERT_TRUE(drawn);
  ASSERT_FALSE(drawn->halfFile.empty());
  std::string error;
  auto whole = LoadPngFile(store.PathOf(*drawn), error);
  auto half = LoadPngFile(store.HalfPathOf(*drawn), error);
  ASSERT_TRUE(whole && half) << error;
  EXPECT_EQ(half->rgba, Halved(*whole).rgba) << "the same pixels the game would make by halving";
  EXPECT_TRUE(store.Find(ContentHash(Square(0, "#ff0000")))->halfFile.empty()) << "a small picture has none";

  // With the whole compiled copies gone, a 540x960 output still gets both pictures, so it
  // read only their halves: one drawn, one loaded ahead.
  EngineConfig config;
  config.resourcesDir = resources.string();
  config.picturesDir = out.string();
  config.headless = true;
  config.createRenderer = true;
  config.windowSize = {540, 960};
  Engine engine(config);
  engine.drawEveryFrame = true;
  auto sprite = engine.resources().Load<Sprite>("Sprites/UI/drawn.svg");
  ASSERT_TRUE(sprite);
  fs::remove(store.PathOf(*drawn));
  fs::remove(store.PathOf(*store.Find(ContentHash(Large("#0080ff")))));
  fs::remove(resources / "Sprites/UI/drawn.svg");
  Renderer& renderer = *engine.renderer();
  const Vec2i halfSize{(sprite->content().w + 1) / 2, (sprite->content().h + 1) / 2};
  EXPECT_EQ(renderer.backend().textureSize(renderer.TextureFor(*sprite)), halfSize);
  EXPECT_FALSE(sprite->hasPixels());

  auto job = engine.preload().Preload({"Sprites/UI/preloaded.svg"});
  for (int i = 0; i < 10000 && !job->done(); ++i) {
    engine.Tick(1.0f / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(job->done());
  auto preloaded = engine.resources().Cached<Sprite>("Sprites/UI/preloaded.svg");
  ASSERT_TRUE(preloaded);
  EXPECT_TRUE(renderer.textures().Holds(*preloaded));
  EXPECT_FALSE(preloaded->hasPixels());
  EXPECT_EQ(renderer.backend().textureSize(renderer.TextureFor(*preloaded)), halfSize);
}

}  // namespace
}  // namespace rp
