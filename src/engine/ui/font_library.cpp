#include "engine/ui/font_library.h"

#include <SDL_ttf.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

namespace {

// SDL_ttf is process-wide; libraries of engines that live side by side share it.
int gTtfUsers = 0;

constexpr const char* kFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
constexpr const char* kSystemFolder = "/usr/share/fonts/truetype/dejavu/";

}  // namespace

FontLibrary::FontLibrary() {
  if (gTtfUsers == 0 && TTF_Init() != 0) {
    Log().error("text: cannot start SDL_ttf: {}", TTF_GetError());
    return;
  }
  ++gTtfUsers;
  started_ = true;
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (started_ && --gTtfUsers == 0) TTF_Quit();
}

FontLibrary& FontLibrary::Of(Engine& engine) {
  FontLibrary& library = engine.Service<FontLibrary>();
  library.engine_ = &engine;
  return library;
}

std::string FontLibrary::FileFor(FontStyle style) const {
  const char* file = kFiles[style == FontStyle::Bold ? 1 : 0];
  if (engine_)
    if (auto local = engine_->resources().Resolve(std::string("Fonts/") + file, {""})) return *local;
  return std::string(kSystemFolder) + file;
}

TTF_Font* FontLibrary::Get(FontStyle style, int pixelSize) {
  if (!started_) return nullptr;
  pixelSize = std::max(1, pixelSize);
  auto key = std::make_pair(style, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::string file = FileFor(style);
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  bool& reported = reported_[style == FontStyle::Bold ? 1 : 0];
  if (!font && !reported) {
    reported = true;
    Log().error("{}: cannot open font: {}", file, TTF_GetError());
  }
  fonts_[key] = font;
  return font;
}

}  // namespace rp
