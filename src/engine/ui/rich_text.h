#pragma once
// The small markup UI texts accept: <b>bold</b>, <color=#RRGGBB>colour</color> (or
// #RRGGBBAA) and <size=N>size</size>, N in canvas units. Tags nest; a closing tag ends the
// innermost open tag of its name and those opened inside it; an unclosed tag lasts to the
// end. Anything else in angle brackets is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/ui/font_library.h"

namespace rp {

// How a stretch of text is drawn; sizes are output pixels.
struct TextStyle {
  FontStyle face = FontStyle::Normal;
  int pixelSize = 36;
  Color color = Color::White();
  bool operator==(const TextStyle&) const = default;
};

struct TextRun {
  std::string text;
  TextStyle style;
};

class RichText {
 public:
  // Splits `text` into runs of one style each, starting from `base`. With `rich` false the
  // whole text is one run. <size=N> becomes N * `sizeScale` pixels.
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool rich, float sizeScale);
};

}  // namespace rp
