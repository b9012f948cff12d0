#pragma once
// The fonts UI texts are drawn with (DejaVu Sans regular and bold, which cover the game's
// languages, Vietnamese included), opened once per pixel size and kept for the engine's
// life. A game-supplied "Fonts/<file>" under the resources folder wins over the system
// copy. SDL_ttf is started by the first library of the process and stopped by the last.
#include <map>
#include <string>
#include <utility>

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

  // The face at a pixel size (at least 1); null when the font cannot be opened (logged once).
  _TTF_Font* Get(FontStyle style, int pixelSize);

 private:
  std::string FileFor(FontStyle style) const;

  Engine* engine_ = nullptr;
  bool started_ = false;
  std::map<std::pair<FontStyle, int>, _TTF_Font*> fonts_;
  bool reported_[2] = {false, false};
};

}  // namespace rp
