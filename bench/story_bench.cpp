// A level's story coming up: from the story load to the frame on which its first scene is
// built and drawn. Reported is the longest of those frames (its pictures load one a frame,
// so no frame rasterises them all) and how many frames it takes. Files are in the system's
// cache (warm); the pictures are not (each run starts a fresh game).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "app/register_game.h"
#include "engine/engine.h"
#include "engine/template.h"
#include "story/story_manager.h"

namespace rp {
namespace {

std::unique_ptr<Engine> StartGame() {
  EngineConfig c;
  c.headless = true;
  c.createRenderer = true;
  auto engine = std::make_unique<Engine>(c);
  RegisterGame(*engine);
  if (!Instantiate(*engine, "Scenes/Main")) return nullptr;
  engine->Tick(1.0f / 60);
  return engine;
}

void BM_Story_LongestFrameUntilItIsUp(benchmark::State& state) {
  const int level = int(state.range(0));
  int frames = 0;
  for (auto _ : state) {
    std::unique_ptr<Engine> engine = StartGame();
    StoryManager* story = engine ? StoryManager::Instance() : nullptr;
    if (!story) {
      state.SkipWithError("the game did not start");
      return;
    }
    story->LoadStoryByLevel(level);
    double longest = 0;
    for (frames = 0; frames < 60 && !story->curStory(); ++frames) {
      const auto start = std::chrono::steady_clock::now();
      engine->RequestDraw();
      engine->Tick(1.0f / 60);
      longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!story->curStory()) {
      state.SkipWithError("the story did not come up");
      return;
    }
    state.SetIterationTime(longest);
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_Story_LongestFrameUntilItIsUp)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace rp
