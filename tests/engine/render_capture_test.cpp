// Frame capture to PNG (suites named *Display need a renderer).
#include <unistd.h>

#include <filesystem>

#include <SDL.h>

#include "engine/render/image_io.h"
#include "engine/render/sdl_render_backend.h"
#include "render_test_scene.h"

namespace rp::test {
namespace {

namespace fs = std::filesystem;

class CaptureDisplay : public DrawingScene {
 protected:
  void TearDown() override { fs::remove_all(dir); }
  // The process id keeps test runs at the same time out of each other's folder; tests that need it
  // on disk create it themselves.
  fs::path dir = fs::temp_directory_path() / ("rp_capture_" + std::to_string(::getpid()));
};

TEST(HeadlessRenderer, IsMadeOnlyWhenAFrameIsDrawn) {
  EngineConfig config;
  config.headless = true;
  config.createRenderer = true;
  Engine engine(config);
  // Ticks alone must not create a renderer, so headless runs that only simulate do without one.
  for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
  EXPECT_EQ(engine.rendererIfMade(), nullptr) << "nothing was drawn or captured";
  // With no renderer to ask, the size comes from the configuration.
  EXPECT_EQ(engine.outputSize(), config.windowSize);
  engine.RequestDraw();
  engine.Tick(1.0f / 60);
  ASSERT_NE(engine.rendererIfMade(), nullptr);
  // Just the requested frame counts; the three ticks before it were not drawn later.
  EXPECT_EQ(engine.rendererIfMade()->framesDrawn(), 1);

  config.createRenderer = false;  // an engine that never draws never makes one
  Engine silent(config);
  silent.RequestDraw();
  silent.Tick(1.0f / 60);
  EXPECT_EQ(silent.renderer(), nullptr);
}

TEST_F(CaptureDisplay, CaptureFrameWritesAPngWithTheFramesPixels) {
  fs::create_directories(dir);
  // The picture is 100 pixels wide and centred in a 200 pixel output, so it covers x from 50 to
  // 150 and changes colour at 100. The samples at 75 and 125 lie in the middle of each half, away
  // from blended edges.
  AddSprite("Split", Sprite::FromImage(SplitImage(100, 100, 50, kRed, kGreen), "split"), {0, 0, 0});
  const std::string path = (dir / "shot.png").string();
  // An empty text means success; a failure is described in the text, as the next test shows.
  EXPECT_EQ(engine.renderer()->CaptureFrame(path), "");
  std::string error;
  auto png = LoadPngFile(path, error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->width, 200);
  EXPECT_EQ(png->height, 200);
  EXPECT_EQ(png->rgba, Frame().rgba);
  EXPECT_TRUE(PixelAt(*png, 75, 100).Near(kRed));
  EXPECT_TRUE(PixelAt(*png, 125, 100).Near(kGreen));
  // A finished capture leaves no temporary file beside the picture.
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(CaptureDisplay, FailuresComeBackAsTextsNamingTheFile) {
  // The folder does not exist and the capture does not create it, so opening the file for writing
  // fails.
  const std::string path = (dir / "missing_folder" / "shot.png").string();
  std::string error = engine.renderer()->CaptureFrame(path);
  EXPECT_NE(error.find(path + ": cannot write PNG"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(SavePng(Image{}, path), path + ": nothing to save (empty or malformed image)");
  std::string loadError;
  EXPECT_FALSE(LoadPngFile(path, loadError));
  EXPECT_EQ(loadError, path + ": cannot read the file");
}

TEST_F(CaptureDisplay, DrawingHappensOnlyOnRequestedFramesWhenHeadless) {
  // A white picture takes on exactly the tint, so a change of r->color shows which frame was drawn
  // last.
  SpriteRenderer* r = AddSprite("Square", SolidSprite(100, 100, {255, 255, 255, 255}), {0, 0, 0});
  r->color = {1, 0, 0, 1};
  engine.RequestDraw();
  engine.Tick(1 / 60.0f);
  // Without a request the next frame is not drawn: the output still shows the red square.
  r->color = {0, 1, 0, 1};
  engine.Tick(1 / 60.0f);
  Image last;
  // Looks at the output as the last drawn frame left it. Asking for a new frame here would show
  // green and hide what is being tested.
  ASSERT_TRUE(engine.renderer()->backend().ReadPixels(last));
  EXPECT_TRUE(PixelAt(last, 100, 100).Near(kRed));
  engine.RequestDraw();
  engine.Tick(1 / 60.0f);
  ASSERT_TRUE(engine.renderer()->backend().ReadPixels(last));
  EXPECT_TRUE(PixelAt(last, 100, 100).Near(kGreen));
}

TEST(WindowDisplay, AWindowedRendererDrawsIntoTheWindowSizedOutputAndFollowsResizes) {
  EngineConfig cfg;
  cfg.headless = false;
  cfg.createRenderer = true;
  cfg.windowSize = {120, 160};
  Engine engine(cfg);
  ASSERT_NE(engine.renderer(), nullptr);
  // The generic backend is cast to the SDL one to reach the real window, which the test resizes
  // behind the engine's back.
  auto* backend = dynamic_cast<SdlRenderBackend*>(&engine.renderer()->backend());
  ASSERT_NE(backend, nullptr);
  ASSERT_NE(backend->window(), nullptr);
  EXPECT_EQ(engine.renderer()->outputSize(), (Vec2i{120, 160}));
  GameObject* cam = engine.scene().CreateObject("Camera");
  cam->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
  Image frame;
  ASSERT_TRUE(engine.renderer()->Capture(frame));
  EXPECT_EQ(frame.width, 120);
  // Nothing but the camera is in the scene, so the centre shows its background colour.
  EXPECT_TRUE(PixelAt(frame, 60, 80).Near(kBlue));
  // No tick follows, so Capture itself has to notice the new window size before it draws.
  SDL_SetWindowSize(backend->window(), 90, 100);
  ASSERT_TRUE(engine.renderer()->Capture(frame));
  EXPECT_EQ(engine.renderer()->outputSize(), (Vec2i{90, 100}));
  EXPECT_EQ(frame.width, 90);
  EXPECT_EQ(frame.height, 100);
}

}  // namespace
}  // namespace rp::test
