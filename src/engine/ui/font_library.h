#pragma once
// The fonts UI texts are drawn with, opened once per pixel size and kept for the engine's
// life: DejaVu Sans regular and bold draw the Latin, Cyrillic and Vietnamese letters, and
// Noto Sans CJK (regular and bold) every letter DejaVu lacks, Japanese and Korean among
// them. A game-supplied "Fonts/<file>" under the resources folder wins over the system
// copy; a fallback bold that cannot be opened is drawn as emboldened regular. SDL_ttf is
// started by the first library of the process and stopped by the last.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/ui/enum_table.h"

struct _TTF_Font;

namespace rp {

class Engine;

enum class FontStyle { Normal = 0, Bold = 1 };
inline constexpr EnumEntry<FontStyle> kFontStyleNames[] = {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}};

}  // namespace rp

template <>
struct rp::EnumNames<rp::FontStyle> : rp::EnumTable<rp::FontStyle, rp::kFontStyleNames> {};

namespace rp {

class FontLibrary {
 public:
  FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The engine's library.
  static FontLibrary& Of(Engine& engine);

  // The face at a pixel size (at least 1), the main one or the fallback for letters the
  // main one lacks; null when the font cannot be opened (logged once).
  _TTF_Font* Get(FontStyle style, int pixelSize, bool fallback = false);
  // `codepoint` is drawn with the fallback face: the main face lacks it and the fallback
  // has it (a letter neither has stays with the main face, which draws its box).
  bool NeedsFallback(FontStyle style, int pixelSize, uint32_t codepoint);

 private:
  // The file of a face: the game's own copy when it has one, else the system's.
  std::string FileFor(FontStyle style, bool fallback) const;
  _TTF_Font* Open(FontStyle style, int pixelSize, bool fallback);

  Engine* engine_ = nullptr;
  bool started_ = false;
  std::map<std::tuple<FontStyle, int, bool>, _TTF_Font*> fonts_;
  std::map<std::pair<FontStyle, bool>, bool> reported_;  // faces whose failure was logged
};

}  // namespace rp
