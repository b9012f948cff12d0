#pragma once
// What the renderer needs of a graphics device: textures, textured triangles with a tint and
// a blend mode, clipping, render targets and read-back. SdlRenderBackend implements it over
// SDL's accelerated renderer (a window, or the offscreen driver when headless).
// Coordinates here are output pixels with the origin at the top-left, y down.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/enum_names.h"
#include "engine/math.h"

namespace rp {

using TextureId = uint32_t;  // 0 = none

enum class BlendMode {
  Alpha,            // normal transparency
  Additive,         // adds colour (glows)
  Multiply,
  MaskAdd,          // writes alpha only: dst.a = src.a + dst.a  (paint masks, sprite masks)
  MaskSubtract,     // dst.a = dst.a - src.a (reverse-subtract erase)
  MaskMultiply,     // dst = dst * src.a  (apply a mask to a layer)
  None,             // copy
  MaskMultiplyInverse,  // dst = dst * (1 - src.a)  (keep a layer outside a mask)
  Premultiplied,        // dst = src + dst * (1 - src.a)  (composite a layer drawn into a target)
};

}  // namespace rp

// Templates may name a blend mode ("Additive") as well as give its number.
template <>
struct rp::EnumNames<rp::BlendMode> {
  static std::optional<rp::BlendMode> FromName(std::string_view name) {
    constexpr std::string_view kNames[] = {"Alpha",   "Additive", "Multiply",            "MaskAdd",      "MaskSubtract",
                                           "MaskMultiply", "None",     "MaskMultiplyInverse", "Premultiplied"};
    for (size_t i = 0; i < std::size(kNames); ++i)
      if (kNames[i] == name) return rp::BlendMode(i);
    return std::nullopt;
  }
  static std::optional<rp::BlendMode> FromInt(int value) {
    if (value < 0 || value > int(rp::BlendMode::Premultiplied)) return std::nullopt;
    return rp::BlendMode(value);
  }
};

namespace rp {

struct Vertex {
  Vec2 position;  // output pixels
  Color color;
  Vec2 uv;        // 0..1 texture coordinates
};

// An RGBA image in memory, 8 bits a channel, rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// What the frame drawn since the last BeginFrame has cost the device so far.
struct FrameStats {
  long draws = 0;            // geometry draws and clears
  double pixelsFilled = 0;   // area they covered, each clipped to its target and clip
};

// The device memory held by live textures, as RGBA bytes, now and at its highest.
struct TextureMemory {
  size_t bytes = 0;
  size_t peakBytes = 0;
  void Add(int w, int h) {
    bytes += size_t(w) * size_t(h) * 4;
    peakBytes = std::max(peakBytes, bytes);
  }
  void Remove(int w, int h) { bytes -= std::min(bytes, size_t(w) * size_t(h) * 4); }
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual Vec2i outputSize() const = 0;
  // Creates a texture from RGBA pixels (may be null for an empty, transparent texture).
  // `streaming` textures can be updated cheaply every frame; `target` textures can be drawn into.
  virtual TextureId CreateTexture(int w, int h, const uint8_t* rgba, bool streaming = false, bool target = false) = 0;
  // Replaces a rectangle of a texture with `pitch`-byte rows of RGBA pixels.
  virtual void UpdateTexture(TextureId id, RectI region, const uint8_t* rgba, int pitch) = 0;
  virtual void DestroyTexture(TextureId id) = 0;
  virtual Vec2i textureSize(TextureId id) const = 0;

  // Starts a frame into the output, cleared to `clear`; nullopt leaves the output as it is
  // (the renderer knows an opaque picture will cover all of it).
  virtual void BeginFrame(std::optional<Color> clear) = 0;
  // Draws triangles (every three indices one triangle) with texture `id` (0: untextured).
  virtual void DrawGeometry(TextureId id, std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend) = 0;
  // Clips later drawing to a rectangle of the current target; nullopt clears the clip.
  virtual void SetClip(std::optional<RectI> clip) = 0;
  // Redirects drawing into a target texture (0: back to the output).
  virtual void SetTarget(TextureId target) = 0;
  virtual void ClearTarget(Color c) = 0;
  virtual void EndFrame() = 0;  // presents (a window) or finishes (offscreen)
  // Reads the pixels of the current output (after drawing, before the next BeginFrame).
  virtual bool ReadPixels(Image& out) = 0;
  // False when the device cannot do a blend mode (it then draws with the nearest one).
  virtual bool SupportsBlend(BlendMode) const { return true; }
  // Blocks until the device has finished everything submitted so far, so that a timing
  // includes the fill and not just the submission (benchmarks).
  virtual void WaitIdle() {}
  const FrameStats& frameStats() const { return stats_; }
  const TextureMemory& textureMemory() const { return textureMemory_; }

 protected:
  FrameStats stats_;  // kept by the implementation
  TextureMemory textureMemory_;  // kept by the implementation
};

// Writes an image as PNG; returns an error text or empty on success.
std::string SavePng(const Image& image, const std::string& path);

}  // namespace rp
