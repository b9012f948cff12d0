// The level-one character drawn from whole canvases and from pictures trimmed to their
// content (and, by default, taken from the build's compiled pictures) looks the same:
// trimming changes what is stored and filled, never where anything sits. Drawn at half its
// size, from textures made at half size, it looks as it does from whole-size textures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/register_game.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace rp {
namespace {

// The character alone in front of a camera that shows all of it, drawn once into `window`
// (900x1400: at its own size). `plain`: pictures kept whole on the device, as drawn before.
Image DrawCharacter(bool trimmed, Vec2i window = {900, 1400}, bool plain = false) {
  EngineConfig config;
  config.headless = true;
  config.createRenderer = true;
  config.windowSize = window;
  config.trimPictures = trimmed;
  config.plainPictures = plain;
  if (!trimmed) config.picturesDir.clear();  // whole canvases, decoded from the sources
  Engine engine(config);
  RegisterGame(engine);
  GameObject* cam = engine.scene().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 7;
  camera->backgroundColor = {0.9f, 0.95f, 1, 1};
  EXPECT_TRUE(Instantiate(engine, "Characters/Girl01"));
  engine.Tick(1.0f / 60);
  Image frame;
  EXPECT_NE(engine.renderer(), nullptr);
  if (engine.renderer()) {
    EXPECT_TRUE(engine.renderer()->Capture(frame));
  }
  return frame;
}

TEST(TrimmedCharacter, LooksTheSameAsTheWholeCanvases) {
  const Image whole = DrawCharacter(false);
  const Image trimmed = DrawCharacter(true);
  ASSERT_EQ(whole.width, trimmed.width);
  ASSERT_EQ(whole.height, trimmed.height);
  ASSERT_EQ(whole.rgba.size(), trimmed.rgba.size());
  int worst = 0;
  long off = 0, differing = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) {
    const int d = std::abs(int(whole.rgba[i]) - int(trimmed.rgba[i]));
    worst = std::max(worst, d);
    off += d;
    differing += d > 0;
  }
  // Smooth sampling at the trimmed edges may round a shade differently; nothing moves.
  EXPECT_LE(worst, 4) << differing << " channels differ";
  EXPECT_LT(double(off) / double(whole.rgba.size()), 0.01);
  // And there is a character to compare: plenty of the frame is not background.
  long painted = 0;
  for (size_t i = 0; i < whole.rgba.size(); i += 4) painted += whole.rgba[i] < 200;
  EXPECT_GT(painted, long(whole.rgba.size() / 4 / 5));
}

TEST(TrimmedCharacter, AtHalfSizeHalfSizeTexturesLookLikeWholeOnes) {
  const Image whole = DrawCharacter(true, {450, 700}, true);
  const Image half = DrawCharacter(true, {450, 700});
  ASSERT_EQ(whole.rgba.size(), half.rgba.size());
  ASSERT_FALSE(whole.rgba.empty());
  long off = 0, far = 0;
  for (size_t i = 0; i < whole.rgba.size(); ++i) {
    const int d = std::abs(int(whole.rgba[i]) - int(half.rgba[i]));
    off += d;
    far += d > 32;
  }
  // Thin lines may sample a shade differently; no edge moves and nothing darkens.
  EXPECT_LT(double(off) / double(whole.rgba.size()), 0.5);
  EXPECT_LT(double(far) / double(whole.rgba.size()), 0.002);
}

}  // namespace
}  // namespace rp
