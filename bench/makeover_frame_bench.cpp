// The game's own makeover screen at the reference size 1080x1920: the main scene with level
// one started (backgrounds, the character, the first tool, the makeover panel), drawn by the
// accelerated offscreen renderer (GL through EGL; Mesa's software rasteriser on these
// machines). Each drawn frame waits for the driver, so the time is the fill and not just the
// submission. Counters: `fill` is the area covered by all draws and clears over the screen's
// area, `draws` the number of draws; PlainSdlFloor draws the same number of full-screen
// quads once each as the floor for that fill.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/register_game.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "ui/screens/level_start.h"

namespace rp {
namespace {

constexpr Vec2i kScreen{1080, 1920};

struct MakeoverScreen {
  explicit MakeoverScreen(bool plain) : engine(Config(plain)) {
    RegisterGame(engine);
    ok = Instantiate(engine, "Scenes/Main") != nullptr && engine.renderer();
    engine.Tick(1.0f / 60);
    if (!ok) return;
    // Level 1 comes up as a level does under the start transition.
    ResumeLevel(engine, 1);
    // Two seconds of play: the camera has framed the face and the first tool has flown in.
    for (int i = 0; i < 120; ++i) engine.Tick(1.0f / 60);
  }
  static EngineConfig Config(bool plain) {
    EngineConfig c;
    c.headless = true;
    c.createRenderer = true;
    c.windowSize = kScreen;
    c.plainPictures = plain;
    return c;
  }
  Engine engine;
  bool ok = false;
};

// Arg 0: --plain-pictures (whole canvases, everything drawn), as before the pictures were
// compiled; arg 1: as the game draws now.
void BM_MakeoverFrame_Draw1080x1920(benchmark::State& state) {
  MakeoverScreen screen(state.range(0) == 0);
  if (!screen.ok) {
    state.SkipWithError("the makeover screen could not be built");
    return;
  }
  Renderer& renderer = *screen.engine.renderer();
  renderer.Render(screen.engine.scene());  // uploads the textures once
  for (auto _ : state) renderer.Render(screen.engine.scene());
  const FrameStats& stats = renderer.backend().frameStats();
  state.counters["fill"] = stats.pixelsFilled / (double(kScreen.x) * double(kScreen.y));
  state.counters["draws"] = double(stats.draws);
  if (auto* sdl = dynamic_cast<SdlRenderBackend*>(&renderer.backend()))
    state.SetLabel(sdl->rendererName() + (state.range(0) == 0 ? ", plain pictures" : ", compiled pictures"));
}
BENCHMARK(BM_MakeoverFrame_Draw1080x1920)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// `state.range(0)` opaque full-screen quads blended into a 1080x1920 target with SDL's own
// calls, then one pixel read back to wait for the driver: what a fill of N screens costs.
void BM_MakeoverFrame_PlainSdlFloor(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  SDL_Texture* out = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kScreen.x, kScreen.y);
  SDL_Texture* picture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kScreen.x, kScreen.y);
  std::vector<uint8_t> pixels(size_t(kScreen.x) * size_t(kScreen.y) * 4, 200);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), kScreen.x * 4);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  const int screens = int(state.range(0));
  uint8_t pixel[4];
  SDL_Rect one{0, 0, 1, 1};
  for (auto _ : state) {
    SDL_SetRenderTarget(r, out);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (int i = 1; i < screens; ++i) SDL_RenderCopy(r, picture, nullptr, nullptr);
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
    benchmark::DoNotOptimize(pixel);
  }
  state.counters["fill"] = screens;
  SDL_DestroyTexture(picture);
  SDL_DestroyTexture(out);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_MakeoverFrame_PlainSdlFloor)->Arg(3)->Arg(14)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace rp
