// A full frame at the reference size: 60 rotated 500x500 sprites into a 1080x1920 output,
// drawn by the accelerated (GL through EGL, offscreen) and by the software renderer. Each
// frame is read back, which is how headless runs use a frame and which also makes the
// timing include the GPU's work; ReadBackOnly measures the read-back alone, and
// PlainSdlFrame the same picture drawn with SDL's own calls (the floor for our layer).
#include <SDL.h>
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

// The same 60 turned sprites with SDL_RenderCopyEx into a target, read back the same way.
void PlainSdlFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  SDL_Texture* out = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kOutput.x, kOutput.y);
  // The same three pictures in the same order as BuildScene.
  std::shared_ptr<Sprite> discs[3] = {SoftDisc(244, 167, 185), SoftDisc(191, 232, 220), SoftDisc(216, 200, 240)};
  SDL_Texture* textures[3];
  for (int k = 0; k < 3; ++k) {
    textures[k] = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 500, 500);
    SDL_UpdateTexture(textures[k], nullptr, discs[k]->image().rgba.data(), 500 * 4);
    SDL_SetTextureBlendMode(textures[k], SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(textures[k], SDL_ScaleModeLinear);
  }
  std::vector<uint8_t> pixels(size_t(kOutput.x) * size_t(kOutput.y) * 4);
  for (auto _ : state) {
    SDL_SetRenderTarget(r, out);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 60; ++i) {
      // Centres as BuildScene places them, at 100 px a unit around the output's middle.
      const int cx = 540 + (i % 6) * 180 - 450, cy = 960 - ((i / 6) * 180 - 810);
      SDL_Rect d{cx - 250, cy - 250, 500, 500};
      SDL_RenderCopyEx(r, textures[i % 3], nullptr, &d, -double(i) * 17, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kOutput.x * 4);
    benchmark::DoNotOptimize(pixels.data());
  }
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyTexture(out);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void AcceleratedFrame(benchmark::State& state) { RunFrames(state, SdlRenderBackend::Kind::Headless, true); }
void SoftwareFrame(benchmark::State& state) { RunFrames(state, SdlRenderBackend::Kind::SoftwareOnly, true); }
void AcceleratedReadBackOnly(benchmark::State& state) { RunFrames(state, SdlRenderBackend::Kind::Headless, false); }

BENCHMARK(AcceleratedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainSdlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AcceleratedReadBackOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SoftwareFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace rp
