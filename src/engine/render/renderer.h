#pragma once
// Draws the scene (sprites by sorting layer and order, then the UI canvases) through a
// RenderBackend, and captures frames to PNG.
#include <memory>

namespace rp {

class Engine;
class Scene;

class Renderer {
 public:
  static std::unique_ptr<Renderer> Create(Engine& engine);
  virtual ~Renderer() = default;
  virtual void Render(Scene& scene) = 0;
};

}  // namespace rp
