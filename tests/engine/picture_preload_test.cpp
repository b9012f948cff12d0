/*
 * Runs picture preloading against real engines, with and without a renderer. Preload returns a job
 * at once; a worker prepares the pictures, and engine ticks take them in until the job is done.
 * The tests that wait for a set call TickUntilDone and then ask the resource cache and, when
 * drawing, the texture cache what they hold. The fixture writes small SVG files to a temporary
 * folder; one test uses the default resources instead.
 */
#include "engine/render/picture_preload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rp {
namespace {

// A 20x20 square off centre in an otherwise transparent 100x60 picture, so that its content bounds
// differ from the full size.
std::string Square(const char* colour) {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"60\"><rect x=\"30\" y=\"10\" ") +
         "width=\"20\" height=\"20\" fill=\"" + colour + "\"/></svg>";
}

class PicturePreloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"red", "green", "blue"}) test::WriteText(dir / ("Sprites/" + std::string(name) + ".svg"), Square(name));
  }
  EngineConfig Config(bool draws) const {
    EngineConfig config;
    config.resourcesDir = dir.path().string();
    config.createRenderer = draws;
    return config;
  }
  // Ticks until the set is in (ten seconds at most: the worker takes its own time).
  static void TickUntilDone(Engine& engine, const PicturePreload::Job& job) {
    for (int i = 0; i < 10000 && !job.done(); ++i) {
      // Ticks bring finished pictures into the engine, so sleeping alone would not finish the job;
      // the sleep gives the worker real time.
      engine.Tick(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(job.done());
  }
  const std::vector<std::string> paths = {"Sprites/red.svg", "Sprites/green.svg", "Sprites/blue.svg"};
  // Outlives the engines, which are locals of the test bodies, so the files stay in place while a
  // worker may read them.
  test::TempDir dir{"preload"};
};

TEST_F(PicturePreloadTest, ADrawingEngineGetsEveryPictureOntoTheDeviceAndHearsOnce) {
  Engine engine(Config(true));
  engine.drawEveryFrame = true;
  test::LogCapture log;
  int done = 0;
  std::vector<std::string> asked = paths;
  asked.push_back("Sprites/red.svg");      // twice: loaded once
  asked.push_back("Sprites/missing.svg");  // reported as a load would be
  auto job = engine.preload().Preload(asked, [&] { ++done; });
  // Checked before the first tick: a missing file is reported inside the Preload call.
  EXPECT_EQ(log.Count("Sprites/missing.svg: no such file"), 1);
  EXPECT_EQ(job->failed(), 1);
  TickUntilDone(engine, *job);
  // Extra ticks after the end, to catch a completion that runs twice.
  for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
  EXPECT_EQ(done, 1);
  // The failed picture counts as handled, so progress still reaches 1.
  EXPECT_FLOAT_EQ(job->progress(), 1);
  EXPECT_TRUE(engine.preload().idle());
  for (const std::string& path : paths) {
    auto sprite = engine.resources().Cached<Sprite>(path);
    ASSERT_TRUE(sprite) << path;
    EXPECT_TRUE(engine.renderer()->textures().Holds(*sprite)) << path;
    EXPECT_FALSE(sprite->hasPixels()) << "on the device, the pixels are let go";
    EXPECT_EQ(sprite->AlphaAt({-0.1f, 0.1f}), 255) << "hit tests still find the alpha";
    EXPECT_EQ(engine.resources().Load<Sprite>(path), sprite) << "a later load finds it";
  }
}

TEST_F(PicturePreloadTest, AnEngineThatDoesNotDrawKeepsNoPixels) {
  Engine engine(Config(false));
  auto job = engine.preload().Preload(paths);
  TickUntilDone(engine, *job);
  auto sprite = engine.resources().Cached<Sprite>("Sprites/green.svg");
  ASSERT_TRUE(sprite);
  EXPECT_FALSE(sprite->hasPixels());
  // The square at 30, 10 with a margin of one pixel on each side: 29, 9 and 20 + 2 = 22.
  EXPECT_EQ(sprite->content(), (RectI{29, 9, 22, 22}));
  EXPECT_EQ(sprite->AlphaAt({-0.1f, 0.1f}), 255);
}

TEST_F(PicturePreloadTest, APictureTheGameLoadsMeanwhileStaysTheOneInUse) {
  Engine engine(Config(true));
  engine.drawEveryFrame = true;
  auto job = engine.preload().Preload(paths);
  // Loads the same picture while the job is under way. The cache must keep this sprite, as the
  // game already holds it and a replacement would leave two copies in use.
  auto early = engine.resources().Load<Sprite>("Sprites/blue.svg");
  ASSERT_TRUE(early);
  TickUntilDone(engine, *job);
  EXPECT_EQ(engine.resources().Cached<Sprite>("Sprites/blue.svg"), early);
  EXPECT_TRUE(engine.renderer()->textures().Holds(*early));
}

TEST_F(PicturePreloadTest, KnownPicturesWithoutPixelsGetThemAndNothingLeftCompletesNextFrame) {
  // The game's own pictures come from the build's compiled copies, placed but not decoded.
  EngineConfig config;
  config.createRenderer = true;
  Engine engine(config);
  engine.drawEveryFrame = true;
  auto face = engine.resources().Load<Sprite>("Sprites/Character/girl_01/face_base.svg");
  ASSERT_TRUE(face);
  ASSERT_FALSE(face->hasPixels());
  auto job = engine.preload().Preload({"Sprites/Character/girl_01/face_base.svg"});
  TickUntilDone(engine, *job);
  EXPECT_TRUE(engine.renderer()->textures().Holds(*face));

  bool done = false;
  auto again = engine.preload().Preload({"Sprites/Character/girl_01/face_base.svg"}, [&] { done = true; });
  EXPECT_TRUE(again->done()) << "already on the device";
  // The job is done on return, yet the callback waits for the next tick, so the caller can finish
  // its own work before it runs.
  EXPECT_FALSE(done) << "the completion runs inside a frame";
  engine.Tick(1.0f / 60);
  EXPECT_TRUE(done);
}

TEST_F(PicturePreloadTest, AHeldPictureStaysThroughLaterSetsUntilLetGo) {
  Engine engine(Config(true));
  engine.drawEveryFrame = true;
  auto held = engine.preload().Hold({"Sprites/red.svg"});
  TickUntilDone(engine, *held);
  auto first = engine.preload().PreloadMore({"Sprites/green.svg"});
  TickUntilDone(engine, *first);
  // A plain Preload starts a new set: green, added by PreloadMore, loses its place, while red
  // stays because it is held.
  auto next = engine.preload().Preload({"Sprites/blue.svg"});
  TickUntilDone(engine, *next);
  // Ticks past the idle limit, so that a texture nobody keeps has had time to go.
  for (long i = 0; i < TextureCache::kIdleFrames + 2; ++i) engine.Tick(1.0f / 60);
  TextureCache& textures = engine.renderer()->textures();
  auto onDevice = [&](const char* path) { return textures.Holds(*engine.resources().Cached<Sprite>(path)); };
  EXPECT_TRUE(onDevice("Sprites/red.svg")) << "held through the next set";
  EXPECT_FALSE(onDevice("Sprites/green.svg")) << "the set before is let go";
  EXPECT_TRUE(onDevice("Sprites/blue.svg"));

  engine.preload().Unhold({"Sprites/red.svg"});
  // Sets blue again after the release, so red now belongs to neither a set nor a hold.
  engine.preload().Preload({"Sprites/blue.svg"});
  for (long i = 0; i < TextureCache::kIdleFrames + 2; ++i) engine.Tick(1.0f / 60);
  EXPECT_FALSE(onDevice("Sprites/red.svg"));
  EXPECT_TRUE(onDevice("Sprites/blue.svg"));
}

TEST_F(PicturePreloadTest, AnEngineCanGoWhileASetIsOnItsWay) {
  auto engine = std::make_unique<Engine>(Config(true));
  engine->drawEveryFrame = true;
  bool done = false;
  engine->preload().Preload(paths, [&] { done = true; });
  // Destroys the engine before any tick: the set on its way is dropped and its callback must not
  // run.
  engine.reset();
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace rp
