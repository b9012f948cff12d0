#pragma once
// RenderBackend over SDL's renderer. Windowed: a resizable window with the accelerated
// renderer. Headless: a hidden window on the offscreen driver, whose accelerated renderer is
// GL through EGL and needs no display. The software renderer is the last fallback: several
// times slower (bench/render_bench.cpp) and without the custom blend modes. In every case
// drawing goes into an output texture the size of the output, so a frame can be read back
// after it was shown.
// Blend modes without device support fall back to SDL's nearest built-in mode; the mask
// modes have none and draw nothing there (the renderer asks SupportsBlend first).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_backend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace rp {

class SdlVideo;

class SdlRenderBackend : public RenderBackend {
 public:
  enum class Kind { Windowed, Headless, SoftwareOnly };
  // Builds the best backend for `kind`; null only when not even the software renderer works
  // (logged). `size` is the window size, or the output size when headless.
  static std::unique_ptr<SdlRenderBackend> Create(Kind kind, Vec2i size);
  ~SdlRenderBackend() override;

  // SDL's name of the renderer in use ("opengl", "opengles2", "software").
  const std::string& rendererName() const { return rendererName_; }
  bool accelerated() const { return accelerated_; }
  // The game window; null when headless.
  SDL_Window* window() const { return window_; }

  Vec2i outputSize() const override { return outputSize_; }
  TextureId CreateTexture(int w, int h, const uint8_t* rgba, bool streaming = false, bool target = false) override;
  void UpdateTexture(TextureId id, RectI region, const uint8_t* rgba, int pitch) override;
  void DestroyTexture(TextureId id) override;
  Vec2i textureSize(TextureId id) const override;
  void BeginFrame(std::optional<Color> clear) override;
  void DrawGeometry(TextureId id, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend) override;
  // The clip belongs to the current target; SetTarget clears it.
  void SetClip(std::optional<RectI> clip) override;
  void SetTarget(TextureId target) override;
  void ClearTarget(Color c) override;
  void EndFrame() override;
  bool ReadPixels(Image& out) override;
  bool SupportsBlend(BlendMode mode) const override;
  void WaitIdle() override;

 private:
  struct Slot {
    SDL_Texture* texture = nullptr;
    Vec2i size;
  };
  static constexpr size_t kBlendModes = size_t(BlendMode::Premultiplied) + 1;

  SdlRenderBackend();
  bool OpenRenderer(Kind kind, Vec2i size);
  bool MakeOutput(Vec2i size);
  void ProbeBlendModes();
  SDL_Texture* Lookup(TextureId id) const;
  void BindTarget(SDL_Texture* texture);
  // Where the current target lets drawing land: its rectangle, cut by the clip.
  RectI DrawableArea() const;

  std::unique_ptr<SdlVideo> video_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the software fallback draws into memory
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
  bool accelerated_ = false;
  bool windowed_ = false;  // frames are presented in the window
  Vec2i outputSize_;
  SDL_Texture* output_ = nullptr;
  Vec2i targetSize_;
  std::optional<RectI> clip_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::array<int, kBlendModes> sdlBlend_{};  // SDL_BlendMode per BlendMode, -1 when unusable
  std::vector<SDL_Vertex> scratch_;  // the current draw's vertices in SDL's layout, reused
};

}  // namespace rp
