// A frame of a busy scene: 500 sprite objects (a few of them spinning or drifting, as tools
// and effects do) and 50 trigger colliders, one of them a tool dragged across the others.
// Measured in the same run: the update alone; the update plus an offscreen draw at
// 1080x1920, each drawn frame finished by waiting for the driver (the offscreen renderer
// does so at the end of every frame), so it times the fill and not just the submission; and
// the same 500 pictures drawn with plain SDL calls into the same target and waited for the
// same way, the floor for our drawing layer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"

namespace rp {
namespace {

std::shared_ptr<Sprite> SolidSprite(int size, uint8_t r, uint8_t g, uint8_t b) {
  Image image;
  image.width = image.height = size;
  image.rgba.resize(size_t(size) * size * 4);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = r;
    image.rgba[i + 1] = g;
    image.rgba[i + 2] = b;
    image.rgba[i + 3] = 255;
  }
  return Sprite::FromImage(std::move(image), "solid");
}

struct BusyScene {
  explicit BusyScene(bool draw) : engine(Config(draw)) {
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto small = SolidSprite(64, 244, 167, 185);
    auto large = SolidSprite(256, 191, 232, 220);
    for (int i = 0; i < 500; ++i) {
      GameObject* go = engine.scene().CreateObject("Part");
      go->transform().SetPosition({float(i % 25) * 0.4f - 5, float(i / 25) * 0.9f - 9, 0});
      auto* sr = go->AddComponent<SpriteRenderer>();
      sr->sprite = i % 10 == 0 ? large : small;
      sr->sortingOrder = i % 7;
      if (i < 49) go->AddComponent<CircleCollider2D>()->radius = 0.3f;
      if (i % 50 == 0) movers.push_back(go);
    }
    tool = engine.scene().CreateObject("Tool");
    tool->AddComponent<Rigidbody2D>();
    tool->AddComponent<BoxCollider2D>()->size = {0.5f, 1.5f};
    engine.Tick(1.0f / 60);
  }
  static EngineConfig Config(bool draw) {
    EngineConfig c;
    c.headless = true;
    c.createRenderer = draw;
    c.windowSize = {1080, 1920};
    return c;
  }
  void Frame(bool draw) {
    t += 1.0f / 60;
    tool->transform().SetPosition({std::sin(t) * 4, std::cos(t * 0.7f) * 6, 0});
    for (size_t i = 0; i < movers.size(); ++i) movers[i]->transform().SetLocalEulerAngles({0, 0, t * 90 + float(i)});
    if (draw) engine.RequestDraw();
    engine.Tick(1.0f / 60);
  }
  Engine engine;
  std::vector<GameObject*> movers;
  GameObject* tool = nullptr;
  float t = 0;
};

void BM_SceneFrame_UpdateOnly(benchmark::State& state) {
  BusyScene scene(false);
  for (auto _ : state) scene.Frame(false);
}
BENCHMARK(BM_SceneFrame_UpdateOnly)->Unit(benchmark::kMicrosecond);

void BM_SceneFrame_UpdateAndDraw1080x1920(benchmark::State& state) {
  BusyScene scene(true);
  if (!scene.engine.renderer()) {
    state.SkipWithError("no renderer");
    return;
  }
  for (auto _ : state) scene.Frame(true);
}
BENCHMARK(BM_SceneFrame_UpdateAndDraw1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

// The busy scene's pictures as BusyScene places them (100 px a unit around the output's
// middle, the movers turned), drawn with SDL_RenderCopyEx; one pixel read back waits for
// the driver.
void BM_SceneFrame_PlainSdlFloor1080x1920(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  const int w = 1080, h = 1920;
  SDL_Texture* out = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
  auto texture = [r](const Sprite& sprite) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.width(), sprite.height());
    SDL_UpdateTexture(t, nullptr, sprite.image().rgba.data(), sprite.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  };
  SDL_Texture* small = texture(*SolidSprite(64, 244, 167, 185));
  SDL_Texture* large = texture(*SolidSprite(256, 191, 232, 220));
  uint8_t pixel[4];
  SDL_Rect one{0, 0, 1, 1};
  float t = 0;
  for (auto _ : state) {
    t += 1.0f / 60;
    SDL_SetRenderTarget(r, out);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < 500; ++i) {
      const int size = i % 10 == 0 ? 256 : 64;
      const float cx = float(w) / 2 + (float(i % 25) * 0.4f - 5) * 100, cy = float(h) / 2 - (float(i / 25) * 0.9f - 9) * 100;
      SDL_FRect d{cx - float(size) / 2, cy - float(size) / 2, float(size), float(size)};
      const double angle = i % 50 == 0 ? -double(t * 90 + float(i / 50)) : 0.0;
      SDL_RenderCopyExF(r, size == 256 ? large : small, nullptr, &d, angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  SDL_DestroyTexture(small);
  SDL_DestroyTexture(large);
  SDL_DestroyTexture(out);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_SceneFrame_PlainSdlFloor1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rp
