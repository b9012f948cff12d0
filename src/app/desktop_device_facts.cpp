/*
 * Gathers the facts about the app and its machine from the engine's settings, the system and SDL.
 * Each source may fail on its own: the field then gets a fallback or keeps its default, and the
 * rest are still filled in. The graphics API is found before the GPU name, which can fall back on
 * it.
 */
#include "app/desktop_device_facts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <string>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_render_backend.h"

namespace rp {

namespace {

constexpr const char* kGameName = "Rouge Parlor";

// The first line of a small system file, or "".
std::string FirstLine(const char* path) {
  // A file that cannot be opened makes getline fail and leaves `line` empty.
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The name of the graphics device behind the renderer's GL context, or "".
std::string GlRendererName() {
  // GL can only be asked while a context is current on this thread.
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time, so this code needs no GL header or direct link to the function.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

kovrin::DeviceFacts DesktopDeviceFacts(Engine& engine) {
  const EngineConfig& config = engine.config();
  kovrin::DeviceFacts facts;
  facts.packageName = config.appIdentifier;
  facts.gameName = kGameName;
  facts.appVersion = config.appVersion;
  facts.language = config.systemLanguage;
  facts.deviceType = "Desktop";
  utsname system{};
  // On failure the name, system and CPU fields stay as they were.
  if (uname(&system) == 0) {
    facts.deviceName = system.nodename;
    facts.deviceOs = std::string(system.sysname) + " " + system.release;
    facts.deviceCpu = system.machine;
  }
  facts.deviceModel = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (facts.deviceModel.empty()) facts.deviceModel = "pc";
  // A headless run that draws nothing never makes a renderer just to name it.
  if (Renderer* renderer = engine.rendererIfMade()) {
    if (auto* sdl = dynamic_cast<SdlRenderBackend*>(&renderer->backend())) facts.graphicsApi = sdl->rendererName();
  }
  facts.deviceGpu = GlRendererName();
  // The order is GL's own name, then the graphics API, then "unknown".
  if (facts.deviceGpu.empty()) facts.deviceGpu = facts.graphicsApi.empty() ? "unknown" : facts.graphicsApi;
  SDL_DisplayMode mode{};
  // Zero means success in SDL. Only the first display is asked; otherwise the window's size stands
  // in.
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.w > 0) {
    facts.screenWidth = mode.w;
    facts.screenHeight = mode.h;
  } else {
    facts.screenWidth = config.windowSize.x;
    facts.screenHeight = config.windowSize.y;
  }
  float dpi = 0;
  // Left at its default when SDL cannot tell.
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) facts.screenDpi = dpi;
  return facts;
}

}  // namespace rp
