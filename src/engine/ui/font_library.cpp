/*
 * Opens fonts on demand and caches them by style, pixel size and main or fallback face. Get is the
 * entry point: on a miss, Open asks FileFor for a path, preferring the game's copy. The library
 * owns the opened fonts, so callers must not close them or use them after it is gone.
 */
#include "engine/ui/font_library.h"

#include <SDL_ttf.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace rp {

namespace {

// SDL_ttf is process-wide; libraries of engines that live side by side share it.
int gTtfUsers = 0;

struct FaceFiles {
  const char* folder;
  const char* files[2];  // regular, bold
};
constexpr FaceFiles kMain{"/usr/share/fonts/truetype/dejavu/", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}};
constexpr FaceFiles kFallback{"/usr/share/fonts/opentype/noto/", {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}};

}  // namespace

FontLibrary::FontLibrary() {
  // On failure the count stays untouched and started_ stays false, so Get returns null and the
  // destructor doesn't release a use it never took.
  if (gTtfUsers == 0 && TTF_Init() != 0) {
    Log().error("text: cannot start SDL_ttf: {}", TTF_GetError());
    return;
  }
  ++gTtfUsers;
  started_ = true;
}

FontLibrary::~FontLibrary() {
  // Fonts are closed before TTF_Quit can shut the library down; failed opens are stored as null
  // and skipped.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (started_ && --gTtfUsers == 0) TTF_Quit();
}

FontLibrary& FontLibrary::Of(Engine& engine) {
  FontLibrary& library = engine.Service<FontLibrary>();
  library.engine_ = &engine;
  return library;
}

std::string FontLibrary::FileFor(FontStyle style, bool fallback) const {
  const FaceFiles& face = fallback ? kFallback : kMain;
  const char* file = face.files[style == FontStyle::Bold ? 1 : 0];
  if (engine_)
    if (auto local = engine_->resources().Resolve(std::string("Fonts/") + file, {""})) return *local;
  return std::string(face.folder) + file;
}

TTF_Font* FontLibrary::Open(FontStyle style, int pixelSize, bool fallback) {
  const std::string file = FileFor(style, fallback);
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font && fallback && style == FontStyle::Bold) {
    // Without the fallback's bold file, its regular face is emboldened.
    if ((font = TTF_OpenFont(FileFor(FontStyle::Normal, true).c_str(), pixelSize))) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  // Keyed without the size, so a missing face is logged once, not once per size.
  bool& reported = reported_[{style, fallback}];
  if (!font && !reported) {
    reported = true;
    Log().error("{}: cannot open font: {}", file, TTF_GetError());
  }
  return font;
}

TTF_Font* FontLibrary::Get(FontStyle style, int pixelSize, bool fallback) {
  if (!started_) return nullptr;
  pixelSize = std::max(1, pixelSize);
  const auto key = std::make_tuple(style, pixelSize, fallback);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // A null result is cached too, so a font that failed to open isn't tried again at that size.
  return fonts_[key] = Open(style, pixelSize, fallback);
}

bool FontLibrary::NeedsFallback(FontStyle style, int pixelSize, uint32_t codepoint) {
  TTF_Font* main = Get(style, pixelSize);
  if (main && TTF_GlyphIsProvided32(main, codepoint)) return false;
  TTF_Font* fallback = Get(style, pixelSize, true);
  return fallback && TTF_GlyphIsProvided32(fallback, codepoint);
}

}  // namespace rp
