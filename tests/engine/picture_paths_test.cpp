/*
 * Checks that collecting picture paths walks from one JSON file into the files it names and lists
 * each picture once. The temporary folder holds a character, a template it uses twice, and a data
 * file that points back at the character. Two sets come out: the pictures and the files visited.
 */
#include "engine/picture_paths.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/resources.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

TEST(PicturePaths, FollowsTheFilesContentNamesEachOnce) {
  test::TempDir dir("picture_paths");
  test::WriteText(dir / "Characters/Girl.json", R"({"name": "Girl", "components": [
      {"type": "CharacterController", "stepsMakeUp": "SO_DATA/1/Steps", "posTalk": "Container/Art/PosTalk"}],
    "children": [
      {"name": "Face", "components": [{"type": "SpriteRenderer", "sprite": "Sprites/face.svg"}]},
      {"template": "Templates/Pimple", "name": "One"},
      {"template": "Templates/Pimple", "name": "Two"}]})");
  test::WriteText(dir / "Templates/Pimple.json",
                  R"({"components": [{"type": "SpriteRenderer", "sprite": "Sprites/pimple.svg", "color": "#FF0000"}]})");
  // "back" closes a circle to the first file, so the walk relies on skipping files it has visited.
  test::WriteText(dir / "SO_DATA/1/Steps.json", R"({"icons": ["Sprites/Options/a.svg", "Sprites/Options/b.png"],
      "back": "Characters/Girl"})");
  EngineConfig config;
  config.resourcesDir = dir.path().string();
  Engine engine(config);
  std::set<std::string> pictures, visited;
  std::string error;
  auto root = engine.resources().LoadJson("Characters/Girl", error);
  ASSERT_TRUE(root) << error;
  // The root was loaded by hand, so its name is entered here, with the .json ending; otherwise the
  // link back would walk it again.
  visited.insert("Characters/Girl.json");
  CollectPicturePaths(engine.resources(), *root, pictures, visited);
  // Type names, the colour and the posTalk path name no picture and stay out.
  const std::set<std::string> expected = {"Sprites/face.svg", "Sprites/pimple.svg", "Sprites/Options/a.svg",
                                          "Sprites/Options/b.png"};
  EXPECT_EQ(pictures, expected);
  const std::set<std::string> files = {"Characters/Girl.json", "Templates/Pimple.json", "SO_DATA/1/Steps.json"};
  EXPECT_EQ(visited, files);
}

}  // namespace
}  // namespace rp
