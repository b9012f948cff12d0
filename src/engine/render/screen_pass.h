#pragma once
// Something drawn in screen space after the world (UI canvases, full-screen overlays).
// The renderer finds the active components implementing this and draws them by order.
namespace rp {

class RenderBackend;

class ScreenPass {
 public:
  virtual ~ScreenPass() = default;
  // Lower orders draw first (further back).
  virtual int screenOrder() const = 0;
  virtual void DrawScreen(RenderBackend& backend) = 0;
};

}  // namespace rp
