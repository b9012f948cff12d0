// The build's picture compiler (tools/pictures) run on a small folder of pictures: it
// writes trimmed copies the game finds by content, keeps what did not change and removes
// what is no longer needed; broken art fails it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/content_hash.h"
#include "engine/engine.h"
#include "engine/render/picture_store.h"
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

}  // namespace
}  // namespace rp
