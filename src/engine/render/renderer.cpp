#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen_pass.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/world_drawable.h"
#include "engine/render/world_pass.h"
#include "engine/scene.h"

namespace rp {

std::unique_ptr<Renderer> Renderer::Create(Engine& engine) {
  const EngineConfig& config = engine.config();
  auto backend = SdlRenderBackend::Create(
      config.headless ? SdlRenderBackend::Kind::Headless : SdlRenderBackend::Kind::Windowed, config.windowSize);
  if (!backend) return nullptr;
  return std::make_unique<Renderer>(engine, std::move(backend));
}

Renderer::Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(std::move(backend)), textures_(*backend_), compositor_(*backend_) {
  cullHidden = !engine.config().plainPictures;
  textures_.releaseUploaded = !engine.config().plainPictures;
}

// The cache and the compositor give their textures back before the backend goes.
Renderer::~Renderer() = default;

void Renderer::Render(Scene& scene) {
  textures_.Sweep(engine_.time().frameCount);
  // The first frame comes up as fast as it can; later ones bring hidden pictures onto
  // the device a little at a time, so they are there when they show.
  textures_.SetKeepBudget(framesDrawn_ == 0 ? 0 : kKeepBudgetMs);
  CollectScreenPasses(scene);
  // A screen pass that paints the whole output hides the world and the passes before it.
  size_t firstPass = 0;
  for (size_t i = screenPasses_.size(); cullHidden && firstPass == 0 && i-- > 0;)
    if (screenPasses_[i]->HidesOutput(*backend_)) firstPass = i + 1;
  DrawWorld(scene, firstPass > 0);
  for (size_t i = 0; i + 1 < firstPass; ++i) screenPasses_[i]->KeepTextures(textures_);
  for (size_t i = firstPass > 0 ? firstPass - 1 : 0; i < screenPasses_.size(); ++i) {
    backend_->SetTarget(0);
    screenPasses_[i]->DrawScreen(*backend_);
  }
  backend_->SetTarget(0);
  backend_->EndFrame();
  ++framesDrawn_;
}

void Renderer::MasksFor(const WorldDrawable& d, std::vector<const SpriteMask*>& out) const {
  out.clear();
  const SortKey key = d.sortKey();
  for (const SpriteMask* m : masks_)
    if (m->Affects(key)) out.push_back(m);
}

void Renderer::DrawWorld(Scene& scene, bool hidden) {
  Camera* camera = Camera::main(engine_);
  if (!camera) {
    backend_->BeginFrame(hidden ? std::nullopt : std::optional<Color>(Color::Black()));
    return;
  }
  drawables_.clear();
  masks_.clear();
  for (Component* c : scene.components()) {
    if (!c || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    if (auto* d = dynamic_cast<WorldDrawable*>(c)) drawables_.push_back(d);
    if (auto* m = dynamic_cast<SpriteMask*>(c)) masks_.push_back(m);
  }
  std::stable_sort(drawables_.begin(), drawables_.end(),
                   [](const WorldDrawable* a, const WorldDrawable* b) { return a->sortKey() < b->sortKey(); });

  if (hidden) {
    // Under a screen that hides it all: nothing to clear or draw.
    for (WorldDrawable* d : drawables_) d->KeepTextures(textures_);
    backend_->BeginFrame(std::nullopt);
    return;
  }
  WorldPass pass(*backend_, textures_, *camera);
  // Nothing under the last opaque picture that covers the whole output can be seen: it is
  // not drawn, and neither is the clear.
  size_t first = 0;
  bool covered = false;
  for (size_t i = drawables_.size(); cullHidden && !covered && i-- > 0;)
    if (drawables_[i]->HidesOutput(pass)) {
      first = i;
      covered = true;
    }
  for (size_t i = 0; i < first; ++i) drawables_[i]->KeepTextures(textures_);
  backend_->BeginFrame(covered ? std::nullopt : std::optional<Color>(camera->backgroundColor));
  hidden_.resize(drawables_.size());
  for (auto& h : hidden_) h.clear();
  if (cullHidden) {
    occlusion_.Reset(pass.outputSize());
    for (size_t i = drawables_.size(); i-- > first;)
      if (drawables_[i]->maskInteraction == MaskInteraction::None) drawables_[i]->Occlude(pass, occlusion_, hidden_[i]);
  }
  compositor_.BeginFrame();
  const bool canMask = compositor_.Supported();
  for (size_t i = first; i < drawables_.size();) {
    WorldDrawable* d = drawables_[i];
    const MaskInteraction mode = d->maskInteraction;
    if (mode == MaskInteraction::None || !canMask) {
      if (mode != MaskInteraction::None && !warnedNoMasks_) {
        Log().warn("render: this renderer cannot apply sprite masks; masked sprites are drawn unmasked");
        warnedNoMasks_ = true;
      }
      pass.SetHidden(hidden_[i]);
      d->DrawWorld(pass);
      pass.SetHidden({});
      ++i;
      continue;
    }
    MasksFor(*d, runMasks_);
    // Neighbours in draw order that meet the same masks the same way share one layer.
    size_t end = i + 1;
    while (end < drawables_.size() && drawables_[end]->maskInteraction == mode) {
      MasksFor(*drawables_[end], nextMasks_);
      if (nextMasks_ != runMasks_) break;
      ++end;
    }
    if (runMasks_.empty()) {
      // No mask covers them: inside-only drawables vanish, outside-only ones show in full.
      if (mode == MaskInteraction::VisibleOutsideMask)
        for (size_t k = i; k < end; ++k) drawables_[k]->DrawWorld(pass);
    } else {
      compositor_.DrawMasked(pass, std::span(drawables_).subspan(i, end - i), mode, runMasks_);
    }
    i = end;
  }
}

void Renderer::CollectScreenPasses(Scene& scene) {
  screenPasses_.clear();
  for (Component* c : scene.components()) {
    if (!c || c->destroyRequested() || !c->isActiveAndEnabled()) continue;
    if (auto* p = dynamic_cast<ScreenPass*>(c)) screenPasses_.push_back(p);
  }
  std::stable_sort(screenPasses_.begin(), screenPasses_.end(),
                   [](const ScreenPass* a, const ScreenPass* b) { return a->screenOrder() < b->screenOrder(); });
}

bool Renderer::Capture(Image& out) {
  Render(engine_.scene());
  return backend_->ReadPixels(out);
}

std::string Renderer::CaptureFrame(const std::string& pngPath) {
  Image frame;
  if (!Capture(frame)) return pngPath + ": the frame could not be read back";
  return SavePng(frame, pngPath);
}

}  // namespace rp
