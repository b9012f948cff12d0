#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/component_registry.h"
#include "engine/input.h"
#include "engine/physics2d.h"
#include "engine/prefs.h"
#include "engine/render/picture_preload.h"
#include "engine/render/renderer.h"
#include "engine/render_driver_pin.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui/ui_event_system.h"

namespace rp {

namespace {
Engine* gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
  previous_ = gCurrent;
  gCurrent = this;
  resources_ = std::make_unique<Resources>(config_.resourcesDir, config_.plainPictures ? "" : config_.picturesDir);
  resources_->trimPictures = config_.trimPictures && !config_.plainPictures;
  prefs_ = std::make_unique<Prefs>(config_.dataDir);
  audio_ = std::make_unique<Audio>(*this);
  input_ = std::make_unique<Input>();
  physics_ = std::make_unique<Physics2D>(*this);
  tweens_ = std::make_unique<TweenManager>();
  routines_ = std::make_unique<Routines>(*this);
  preload_ = std::make_unique<PicturePreload>(*this);
  // A window is opened at once; a headless engine makes its renderer when first asked.
  if (config_.createRenderer && (!config_.headless || config_.plainPictures)) renderer();
  scene_ = std::make_unique<Scene>(*this);
  RegisterEngineComponents(Service<ComponentRegistry>());
}

Engine::~Engine() {
  // The preload's worker reads the resources: it stops before anything goes.
  preload_.reset();
  // The scene goes first: its OnDisable/OnDestroy hooks may still use every subsystem.
  scene_.reset();
  routines_.reset();
  tweens_.reset();
  physics_.reset();
  renderer_.reset();
  audio_.reset();
  // Services hold per-engine game state; drop them in reverse order of creation.
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  input_.reset();
  prefs_.reset();
  resources_.reset();
  if (gCurrent == this) gCurrent = previous_;
}

Renderer* Engine::renderer() {
  if (!renderer_ && config_.createRenderer && !rendererFailed_) {
    renderer_ = Renderer::Create(*this);
    rendererFailed_ = !renderer_;
    KeepRenderDriverLoaded();
  }
  return renderer_.get();
}

Vec2i Engine::outputSize() const { return renderer_ ? renderer_->outputSize() : config_.windowSize; }

void Engine::Tick(float dt) {
  Engine* outer = gCurrent;
  gCurrent = this;
  if (dt < 0) dt = 0;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.unscaledTime += dt;
  time_.time += time_.deltaTime;
  ++time_.frameCount;

  input_->BeginFrame(*this);
  UiEventSystem::Of(*this).Process();
  resources_->PumpAsync();
  preload_->Pump();
  scene_->RunStarts();
  RunFixedSteps();

  auto& comps = scene_->components_;
  const size_t n = comps.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = comps[i];
    if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->Update();
  }
  routines_->ResumeFrame();
  const size_t m = comps.size();
  for (size_t i = 0; i < m; ++i) {
    Component* c = comps[i];
    if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
  audio_->Update(time_.unscaledDeltaTime);

  if (drawEveryFrame || drawRequested_) {
    drawRequested_ = false;
    if (Renderer* r = renderer()) {
      r->Render(*scene_);
      lastDrawnFrame_ = time_.frameCount;
    }
  } else if (renderer_) {
    // Frames not drawn still count towards letting idle textures go.
    renderer_->textures().Sweep(time_.frameCount);
  }
  RunEndOfFrame();
  scene_->FlushDestroyed();
  gCurrent = outer ? outer : this;
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  // Never more than a few steps in one frame, so a long hitch cannot snowball.
  int steps = 0;
  auto& comps = scene_->components_;
  while (fixedAccumulator_ + 1e-6f >= time_.fixedDeltaTime && steps < 8) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    ++steps;
    const size_t n = comps.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = comps[i];
      if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    physics_->Step(time_.fixedDeltaTime);
  }
  if (steps == 8) fixedAccumulator_ = 0;
}

void Engine::RunEndOfFrame() {
  routines_->ResumeEndOfFrame();
  // Callbacks may queue more end-of-frame work; that runs at the end of the next frame.
  auto callbacks = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& fn : callbacks) fn();
}

}  // namespace rp
