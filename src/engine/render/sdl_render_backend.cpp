/*
 * Draws textured triangles through SDL into an output texture, then shows that texture in the
 * window or leaves it for reading back. Create opens a renderer, makes the output and then tries
 * out the blend modes, which needs both. A frame runs from BeginFrame through target, clip and
 * draw calls to EndFrame. Target changes during a frame go through BindTarget, which keeps the
 * target size and clip in step, as the fill statistics depend on them. Textures live in reusable
 * slots, and callers hold only ids.
 */
#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

#include <set>

#include "engine/log.h"
#include "engine/render/covered_area.h"
#include "engine/render/sdl_video.h"

namespace rp {

namespace {

// Hidden window of a headless backend: the GL context needs one, the drawing goes elsewhere.
constexpr int kHiddenWindowSize = 16;

// Clamping comes first, so colours out of range saturate instead of wrapping round in the byte.
// 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); }

// The set is static, so backends made later in the same process stay quiet about a renderer
// already logged.
void LogRendererOnce(const std::string& name, const char* how) {
  static std::set<std::string> logged;
  if (logged.insert(name + how).second) Log().info("render: {} renderer ({})", name, how);
}

SDL_BlendMode Compose(SDL_BlendFactor src, SDL_BlendFactor dst, SDL_BlendOperation colourOp, SDL_BlendFactor srcA,
                      SDL_BlendFactor dstA, SDL_BlendOperation alphaOp) {
  return SDL_ComposeCustomBlendMode(src, dst, colourOp, srcA, dstA, alphaOp);
}

// What each BlendMode asks of the device, and the built-in mode to use when it cannot.
struct BlendRecipe {
  // Can be a built-in mode as well; then the fallback is the same value and there is nothing to
  // lose.
  SDL_BlendMode custom;
  int fallback;  // an SDL_BlendMode, or -1: nothing close enough
};

// The mask recipes differ in what they do to the colour and alpha already in the target; none of
// them adds the source's own colour.
BlendRecipe RecipeFor(BlendMode mode) {
  switch (mode) {
    case BlendMode::Alpha: return {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_BLEND};
    case BlendMode::Additive: return {SDL_BLENDMODE_ADD, SDL_BLENDMODE_ADD};
    case BlendMode::Multiply: return {SDL_BLENDMODE_MUL, SDL_BLENDMODE_MOD};
    case BlendMode::None: return {SDL_BLENDMODE_NONE, SDL_BLENDMODE_NONE};
    // Colour in the target stays; alpha adds up: 0.25 drawn onto 0.5 gives 0.75.
    case BlendMode::MaskAdd:
      return {Compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD),
              -1};
    // Colour stays here too; the reversed subtraction takes source from target, so 0.25 drawn onto
    // 0.75 leaves 0.5.
    case BlendMode::MaskSubtract:
      return {Compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                      SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT),
              -1};
    // Scales the target's colour and alpha by the source alpha: drawing 0.25 keeps a quarter of
    // both.
    case BlendMode::MaskMultiply:
      return {Compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                      SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD),
              -1};
    // The opposite scaling: drawing 0.25 keeps three quarters of the target.
    case BlendMode::MaskMultiplyInverse:
      return {Compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD),
              -1};
    // The source colour already carries its alpha, so it is added unscaled. The fallback scales it
    // by alpha once more and is therefore only an approximation.
    case BlendMode::Premultiplied:
      return {Compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD),
              SDL_BLENDMODE_BLEND};
  }
  // A value without a case above blends like Alpha.
  return {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_BLEND};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend() = default;

// Sizes below 1 are raised to 1, since a texture needs at least one pixel. A windowed output takes
// the size the renderer reports, which can differ from the one asked for. On failure the
// half-built backend's destructor releases whatever was opened.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::Create(Kind kind, Vec2i size) {
  size.x = std::max(size.x, 1);
  size.y = std::max(size.y, 1);
  std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
  if (!backend->OpenRenderer(kind, size)) return nullptr;
  if (!backend->MakeOutput(kind == Kind::Windowed ? backend->outputSize_ : size)) return nullptr;
  backend->ProbeBlendModes();
  return backend;
}

// Tries accelerated, then software in the window, then software in memory; SoftwareOnly goes
// straight to the last. Each handle is stored in its member as soon as it exists, so a failed
// attempt is still cleaned up.
bool SdlRenderBackend::OpenRenderer(Kind kind, Vec2i size) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (kind != Kind::SoftwareOnly) {
    video_ = std::make_unique<SdlVideo>(kind == Kind::Headless);
    if (video_->ok()) {
      const bool windowed = kind == Kind::Windowed;
      Uint32 flags = windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
      Vec2i windowSize = windowed ? size : Vec2i{kHiddenWindowSize, kHiddenWindowSize};
      window_ = SDL_CreateWindow("Rouge Parlor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowSize.x,
                                 windowSize.y, flags);
      if (!window_) Log().warn("render: cannot open a window: {}", SDL_GetError());
    }
    if (window_) {
      // Target textures are required because all drawing goes into output_, not straight to the
      // window.
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      if (!renderer_) {
        Log().warn("render: no accelerated renderer: {}", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      }
    }
  }
  // A windowed backend stops here instead, because pictures drawn into memory would never reach
  // its window.
  if (!renderer_ && kind != Kind::Windowed) {
    // Last resort: SDL's software renderer into memory, which needs no video driver at all.
    if (window_) SDL_DestroyWindow(window_);
    // Cleared so that the destructor does not destroy the window a second time.
    window_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!renderer_) {
    Log().error("render: no renderer at all: {}", SDL_GetError());
    return false;
  }
  // Zeroed first, so if SDL cannot fill it in, the name reads "unknown" and the renderer counts as
  // unaccelerated.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  rendererName_ = info.name ? info.name : "unknown";
  accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  const char* how = kind == Kind::Windowed ? (accelerated_ ? "window, accelerated" : "window, software")
                    : accelerated_          ? "offscreen, accelerated"
                                            : "offscreen, software";
  LogRendererOnce(rendererName_, how);
  windowed_ = kind == Kind::Windowed;
  if (windowed_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    outputSize_ = {w, h};
  }
  return true;
}

// outputSize_ changes only on success, so after a failed resize BeginFrame still sees the
// difference and tries again next frame. The old picture is lost either way.
bool SdlRenderBackend::MakeOutput(Vec2i size) {
  if (output_) SDL_DestroyTexture(output_);
  output_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!output_) {
    Log().error("render: cannot create the {}x{} output: {}", size.x, size.y, SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(output_, SDL_ScaleModeLinear);
  outputSize_ = size;
  BindTarget(output_);
  return true;
}

// Each mode must be accepted both for textures and for untextured drawing, as DrawGeometry uses
// one or the other. output_ serves as the test texture, so it has to exist already.
void SdlRenderBackend::ProbeBlendModes() {
  for (size_t i = 0; i < kBlendModes; ++i) {
    BlendRecipe recipe = RecipeFor(BlendMode(i));
    bool ok = SDL_SetTextureBlendMode(output_, recipe.custom) == 0 && SDL_SetRenderDrawBlendMode(renderer_, recipe.custom) == 0;
    sdlBlend_[i] = ok ? int(recipe.custom) : recipe.fallback;
  }
  // The trials leave the last mode set on both, so put back plain copying for the output and alpha
  // blending for untextured drawing.
  SDL_SetTextureBlendMode(output_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Goes from dependants to what they depend on: textures before their renderer, the renderer before
// the window or surface it draws to, and SDL's video last.
SdlRenderBackend::~SdlRenderBackend() {
  for (auto& slot : slots_)
    if (slot.texture) SDL_DestroyTexture(slot.texture);
  if (output_) SDL_DestroyTexture(output_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  video_.reset();
}

// True only for the exact mode, not for a fallback: Multiply running as SDL_BLENDMODE_MOD still
// draws but reports false.
bool SdlRenderBackend::SupportsBlend(BlendMode mode) const {
  size_t i = size_t(mode);
  return i < kBlendModes && sdlBlend_[i] == int(RecipeFor(mode).custom);
}

// Id 1 is slot 0. Null comes back for 0, for ids past the end and for destroyed textures. A slot
// is reused, so an id kept after DestroyTexture may later name a different texture.
SDL_Texture* SdlRenderBackend::Lookup(TextureId id) const {
  if (id == 0 || id > slots_.size()) return nullptr;
  return slots_[id - 1].texture;
}

// Returns 0 on failure or for an empty size. `target` wins over `streaming`, and `rgba` must hold
// h rows of w * 4 bytes without padding.
TextureId SdlRenderBackend::CreateTexture(int w, int h, const uint8_t* rgba, bool streaming, bool target) {
  if (w <= 0 || h <= 0) return 0;
  int access = target ? SDL_TEXTUREACCESS_TARGET : streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, w, h);
  if (!tex) {
    Log().error("render: cannot create a {}x{} texture: {}", w, h, SDL_GetError());
    return 0;
  }
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  if (rgba) {
    SDL_UpdateTexture(tex, nullptr, rgba, w * 4);
  } else if (target) {
    // A new target's contents are undefined, so it is cleared to transparent, and the earlier
    // target is bound again afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, tex);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
  } else {
    // Without pixels from the caller, the texture starts out transparent instead of undefined.
    std::vector<uint8_t> zeros(size_t(w) * size_t(h) * 4, 0);
    SDL_UpdateTexture(tex, nullptr, zeros.data(), w * 4);
  }
  uint32_t index;
  // Taking freed slots first keeps slots_ no longer than the largest number of textures alive at
  // once.
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.emplace_back();
  }
  slots_[index] = {tex, {w, h}};
  textureMemory_.Add(w, h);
  // Shifted by one so that 0 stays free to mean "no texture".
  return index + 1;
}

// `rgba` points at the region's first pixel, and `pitch` is the number of bytes from one of its
// rows to the next, so a part of a larger image can be passed directly.
void SdlRenderBackend::UpdateTexture(TextureId id, RectI region, const uint8_t* rgba, int pitch) {
  SDL_Texture* tex = Lookup(id);
  if (!tex || !rgba || region.Empty()) return;
  SDL_Rect r{region.x, region.y, region.w, region.h};
  if (SDL_UpdateTexture(tex, &r, rgba, pitch) != 0) Log().warn("render: texture update failed: {}", SDL_GetError());
}

void SdlRenderBackend::DestroyTexture(TextureId id) {
  SDL_Texture* tex = Lookup(id);
  if (!tex) return;
  // Rebinding before the texture goes keeps targetSize_ and clip_ describing a live target.
  if (SDL_GetRenderTarget(renderer_) == tex) BindTarget(output_);
  SDL_DestroyTexture(tex);
  // The size is read from the slot, so this must precede the reset below.
  textureMemory_.Remove(slots_[id - 1].size.x, slots_[id - 1].size.y);
  slots_[id - 1] = {};
  freeSlots_.push_back(id - 1);
}

Vec2i SdlRenderBackend::textureSize(TextureId id) const {
  if (id == 0 || id > slots_.size()) return {};
  return slots_[id - 1].size;
}

void SdlRenderBackend::BeginFrame(std::optional<Color> clear) {
  if (windowed_) {
    // The window may have been resized since the last frame: the output follows it.
    SDL_SetRenderTarget(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // A window reporting no area keeps the old output, as no texture can be made at zero size.
    if (w > 0 && h > 0 && (w != outputSize_.x || h != outputSize_.y)) MakeOutput({w, h});
  }
  BindTarget(output_);
  // Reset before the clear, so that the clear counts towards this frame. Without a clear, the
  // previous frame's pixels remain until drawn over.
  stats_ = {};
  if (clear) ClearTarget(*clear);
}

// The clip is dropped because its pixels refer to the previous target.
void SdlRenderBackend::BindTarget(SDL_Texture* texture) {
  SDL_SetRenderTarget(renderer_, texture);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  targetSize_ = {w, h};
}

// With a target 100 wide and a clip at x 80 of width 50, the right edge is min(100, 130), leaving
// 20. A clip wholly outside gives a width or height of 0, not a negative one.
RectI SdlRenderBackend::DrawableArea() const {
  RectI area{0, 0, targetSize_.x, targetSize_.y};
  if (!clip_) return area;
  const int x0 = std::max(area.x, clip_->x), y0 = std::max(area.y, clip_->y);
  const int x1 = std::min(area.x + area.w, clip_->x + clip_->w), y1 = std::min(area.y + area.h, clip_->y + clip_->h);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// An unknown id selects the output, so later drawing does not land in whichever target was bound
// before.
void SdlRenderBackend::SetTarget(TextureId target) {
  SDL_Texture* tex = target ? Lookup(target) : output_;
  BindTarget(tex ? tex : output_);
}

// clip_ keeps the rectangle as given; negative sizes are raised to 0 separately for SDL here and
// in DrawableArea.
void SdlRenderBackend::SetClip(std::optional<RectI> clip) {
  clip_ = clip;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{clip->x, clip->y, std::max(clip->w, 0), std::max(clip->h, 0)};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderBackend::ClearTarget(Color c) {
  SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
  SDL_RenderClear(renderer_);
  // SDL clears the whole target whatever the clip says.
  ++stats_.draws;
  // Hence the full target size, not DrawableArea: 200 by 100 adds 20000 even under a small clip.
  stats_.pixelsFilled += double(targetSize_.x) * double(targetSize_.y);
}

// Modes marked -1 draw nothing. Skipped draws return before the statistics, so they are not
// counted.
void SdlRenderBackend::DrawGeometry(TextureId id, std::span<const Vertex> vertices, std::span<const int> indices,
                                    BlendMode blend) {
  size_t mode = size_t(blend);
  if (vertices.empty() || mode >= kBlendModes || sdlBlend_[mode] < 0) return;
  SDL_Texture* tex = Lookup(id);
  // Id 0 means untextured, in vertex colours alone; a dead id must not turn into such a plain
  // shape.
  if (id != 0 && !tex) return;
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    scratch_[i] = SDL_Vertex{{v.position.x, v.position.y},
                             {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                             {v.uv.x, v.uv.y}};
  }
  // SDL takes the blend mode from the texture when there is one, otherwise from the renderer, so
  // it is set on the matching one for each draw.
  SDL_BlendMode sdlMode = SDL_BlendMode(sdlBlend_[mode]);
  if (tex)
    SDL_SetTextureBlendMode(tex, sdlMode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, sdlMode);
  // Without indices SDL takes the vertices in order, three to a triangle.
  SDL_RenderGeometry(renderer_, tex, scratch_.data(), int(scratch_.size()), indices.empty() ? nullptr : indices.data(),
                     int(indices.size()));
  ++stats_.draws;
  stats_.pixelsFilled += CoveredArea(vertices, indices, DrawableArea());
}

void SdlRenderBackend::EndFrame() {
  if (windowed_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    // Plain copying, so alpha left in the output cannot let old window contents show through.
    SDL_SetTextureBlendMode(output_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, output_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    // The output keeps its picture after presenting, so ReadPixels still works between frames.
    BindTarget(output_);
  } else {
    // Nothing presents an offscreen frame, so nothing would hold the game back to the pace
    // of the device: finishing each frame keeps the driver's queue (and the copies it makes
    // of textures changed while in use) from growing without end.
    WaitIdle();
  }
}

void SdlRenderBackend::WaitIdle() {
  // SDL has no finish call; reading one pixel back makes the driver complete every draw
  // queued before it.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  // Pixels are read from the bound target, so the output is bound for the read and the caller's
  // target restored after it.
  if (previous != output_) SDL_SetRenderTarget(renderer_, output_);
  uint8_t pixel[4];
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
  if (previous != output_) SDL_SetRenderTarget(renderer_, previous);
}

// `out` is resized before the read, so when this returns false its size is set but its pixels are
// not the frame. Rows are packed: 100 by 50 takes 20000 bytes.
bool SdlRenderBackend::ReadPixels(Image& out) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (previous != output_) SDL_SetRenderTarget(renderer_, output_);
  out.width = outputSize_.x;
  out.height = outputSize_.y;
  out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) == 0;
  if (!ok) Log().error("render: cannot read the frame back: {}", SDL_GetError());
  if (previous != output_) SDL_SetRenderTarget(renderer_, previous);
  return ok;
}

}  // namespace rp
