#pragma once
// Something drawn in screen space after the world (UI canvases, full-screen overlays).
// The renderer finds the active components implementing this and draws them by order.
namespace rp {

class RenderBackend;
class TextureCache;

class ScreenPass {
 public:
  virtual ~ScreenPass() = default;
  // Lower orders draw first (further back).
  virtual int screenOrder() const = 0;
  virtual void DrawScreen(RenderBackend& backend) = 0;
  // True when it paints the whole output opaquely: the world and the passes before it are
  // then not drawn (they keep their textures instead).
  virtual bool HidesOutput(const RenderBackend&) { return false; }
  virtual void KeepTextures(TextureCache&) {}
};

}  // namespace rp
