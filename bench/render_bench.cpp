// A full frame at the reference size: 60 rotated 500x500 sprites into a 1080x1920 output,
// drawn by the accelerated (GL through EGL, offscreen) and by the software renderer. Each
// frame is read back, which is how headless runs use a frame and which also makes the
// timing include the GPU's work; ReadBackOnly measures the read-back alone.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"

namespace rp {
namespace {

constexpr Vec2i kOutput{1080, 1920};

std::shared_ptr<Sprite> SoftDisc(uint8_t r, uint8_t g, uint8_t b) {
  const int n = 500;
  Image image{n, n, std::vector<uint8_t>(size_t(n) * n * 4)};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (float(x) - n / 2.0f) / (n / 2.0f), dy = (float(y) - n / 2.0f) / (n / 2.0f);
      float d = std::sqrt(dx * dx + dy * dy);
      uint8_t* p = image.rgba.data() + (size_t(y) * n + size_t(x)) * 4;
      p[0] = r, p[1] = g, p[2] = b, p[3] = uint8_t(255 * Clamp01((1 - d) * 4));
    }
  return Sprite::FromImage(std::move(image), "disc");
}

// 60 sprites over the output, each turned and most overlapping others.
void BuildScene(Engine& engine, bool drawSprites) {
  GameObject* cam = engine.scene().CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  if (!drawSprites) return;
  std::shared_ptr<Sprite> sprites[3] = {SoftDisc(244, 167, 185), SoftDisc(191, 232, 220), SoftDisc(216, 200, 240)};
  for (int i = 0; i < 60; ++i) {
    GameObject* go = engine.scene().CreateObject("Sprite");
    go->transform().SetPosition({float(i % 6) * 1.8f - 4.5f, float(i / 6) * 1.8f - 8.1f, 0});
    go->transform().SetEulerAngles({0, 0, float(i) * 17.0f});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = sprites[i % 3];
    r->sortingOrder = i;
  }
}

void RunFrames(benchmark::State& state, SdlRenderBackend::Kind kind, bool drawSprites) {
  EngineConfig cfg;
  cfg.windowSize = kOutput;
  Engine engine(cfg);
  auto backend = SdlRenderBackend::Create(kind, kOutput);
  if (!backend) {
    state.SkipWithError("no renderer");
    return;
  }
  state.SetLabel(backend->rendererName());
  Renderer renderer(engine, std::move(backend));
  BuildScene(engine, drawSprites);
  Image frame;
  renderer.Capture(frame);  // uploads the textures once
  for (auto _ : state) {
    renderer.Capture(frame);
    benchmark::DoNotOptimize(frame.rgba.data());
  }
}

void AcceleratedFrame(benchmark::State& state) { RunFrames(state, SdlRenderBackend::Kind::Headless, true); }
void SoftwareFrame(benchmark::State& state) { RunFrames(state, SdlRenderBackend::Kind::SoftwareOnly, true); }
void AcceleratedReadBackOnly(benchmark::State& state) { RunFrames(state, SdlRenderBackend::Kind::Headless, false); }

BENCHMARK(AcceleratedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AcceleratedReadBackOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace rp
