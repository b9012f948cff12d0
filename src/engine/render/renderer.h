#pragma once
// Draws the scene through a RenderBackend: first the world as the main camera sees it
// (sprites and particles by sorting layer, order and creation; sprite masks applied), then
// every active ScreenPass (the UI canvases) by screenOrder. What lies under an opaque
// picture covering the whole output (a background) is not drawn at all, nor is anything
// fully transparent, nor the parts of large pictures hidden behind opaque parts of
// pictures in front of them (see OcclusionGrid). Also captures frames to images
// and PNG files, and keeps the sprite textures that screen passes draw with too.
// Owned by the Engine; it must not outlive the Engine that made it.
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/mask_compositor.h"
#include "engine/render/occlusion_grid.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture_cache.h"

namespace rp {

class Engine;
class Scene;
class ScreenPass;
class Sprite;
class SpriteMask;
class WorldDrawable;

class Renderer {
 public:
  // The SDL renderer for the engine's config (window, or offscreen when headless); null
  // when no renderer at all can be made (logged).
  static std::unique_ptr<Renderer> Create(Engine& engine);
  // A renderer over any backend (tests, benchmarks).
  Renderer(Engine& engine, std::unique_ptr<RenderBackend> backend);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Draws one frame of `scene` and presents it.
  void Render(Scene& scene);
  // Skip what an opaque full-output picture hides (on by default; off to compare).
  bool cullHidden = true;
  // Milliseconds a frame may spend putting hidden pictures on the device (TextureCache::Keep).
  static constexpr double kKeepBudgetMs = 4;
  // Draws the engine's scene now and reads the frame back; false when the read fails.
  bool Capture(Image& out);
  // Draws now and writes the frame as PNG; returns an error text, empty on success.
  std::string CaptureFrame(const std::string& pngPath);

  RenderBackend& backend() { return *backend_; }
  const RenderBackend& backend() const { return *backend_; }
  // Frames drawn so far (captures included).
  long framesDrawn() const { return framesDrawn_; }
  Vec2i outputSize() const { return backend_->outputSize(); }
  // The texture of a sprite for this backend (created or refreshed as needed).
  TextureId TextureFor(const Sprite& sprite) { return textures_.TextureFor(sprite); }
  const TextureCache& textures() const { return textures_; }
  TextureCache& textures() { return textures_; }

 private:
  // Draws the world, or only keeps its textures when a screen pass hides it.
  void DrawWorld(Scene& scene, bool hidden);
  // The masks acting on `d`, into `out`.
  void MasksFor(const WorldDrawable& d, std::vector<const SpriteMask*>& out) const;
  // The active screen passes, back to front.
  void CollectScreenPasses(Scene& scene);

  Engine& engine_;
  std::unique_ptr<RenderBackend> backend_;
  TextureCache textures_;
  MaskCompositor compositor_;
  bool warnedNoMasks_ = false;
  long framesDrawn_ = 0;
  // Reused every frame, so drawing allocates nothing once warmed up.
  std::vector<WorldDrawable*> drawables_;
  std::vector<const SpriteMask*> masks_;
  std::vector<const SpriteMask*> runMasks_, nextMasks_;
  std::vector<ScreenPass*> screenPasses_;
  OcclusionGrid occlusion_;
  std::vector<std::vector<uint8_t>> hidden_;  // per drawable, its hidden regions
};

}  // namespace rp
