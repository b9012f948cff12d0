/*
 * Writes numbered PNGs of the current frame into one folder and remembers their paths. Folder and
 * list sit together in a ScreenshotState fetched through the engine, so SetFolder, Take and Taken
 * see the same data. SetFolder must come first.
 */
#include "engine/render/screenshots.h"

#include <cstdio>
#include <filesystem>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/renderer.h"

namespace rp {

namespace {
struct ScreenshotState {
  std::string folder;
  std::vector<std::string> taken;
};
}  // namespace

void Screenshots::SetFolder(Engine& engine, const std::string& folder) {
  auto& s = engine.Service<ScreenshotState>();
  s.folder = folder;
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log().error("screenshots: cannot create folder \"{}\": {}", folder, ec.message());
}

std::string Screenshots::Take(Engine& engine, const std::string& name) {
  auto& s = engine.Service<ScreenshotState>();
  if (s.folder.empty() || !engine.renderer()) return {};
  char number[16];
  // The number counts files written, not attempts: after two successes the next is "003_", and if
  // that capture fails, the following one gets "003_" again.
  std::snprintf(number, sizeof number, "%03zu_", s.taken.size() + 1);
  std::string path = (std::filesystem::path(s.folder) / (number + name + ".png")).string();
  std::string error = engine.renderer()->CaptureFrame(path);
  if (!error.empty()) {
    Log().error("screenshots: {}: {}", path, error);
    return {};
  }
  s.taken.push_back(path);
  return path;
}

const std::vector<std::string>& Screenshots::Taken(Engine& engine) { return engine.Service<ScreenshotState>().taken; }

}  // namespace rp
