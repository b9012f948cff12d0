#include "engine/render/renderer.h"

namespace rp {
std::unique_ptr<Renderer> Renderer::Create(Engine&) { return nullptr; }
}  // namespace rp
