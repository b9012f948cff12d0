#pragma once
// Lines of styled text broken to fit a width, measured with the real fonts, and drawn into
// an RGBA picture. Words wrap at spaces, and Japanese and Chinese text between any two of
// its letters (never before a closing mark or after an opening one); a word longer than a
// whole line is broken between letters; '\n' starts a new line. Letters the main face
// lacks are drawn with the fallback face. Sizes are output pixels.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/render_backend.h"
#include "engine/ui/rich_text.h"

namespace rp {

class FontLibrary;

class TextLayout {
 public:
  struct Piece {
    std::string text;
    TextStyle style;
    int x = 0;  // from the start of its line
    int width = 0;
    bool fallback = false;  // drawn with the fallback face
  };
  struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
  };

  // Lays out `runs`; `maxWidth` <= 0 never wraps. `base` sizes lines that hold no text.
  static TextLayout Build(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextStyle& base, int maxWidth,
                          float lineSpacing);

  const std::vector<Line>& lines() const { return lines_; }
  // Width of the widest line and height of all lines.
  Vec2i size() const { return size_; }
  bool empty() const { return size_.x <= 0 || size_.y <= 0; }
  // A word wider than a line had to be broken between its letters.
  bool brokeWords() const { return brokeWords_; }

  // Draws the lines into a picture of size(), each line placed across the block by
  // `alignX` (0 left, 0.5 centre, 1 right). Transparent pixels carry `fringe`'s colour so
  // filtered edges do not darken.
  Image Render(FontLibrary& fonts, float alignX, Color fringe) const;

 private:
  std::vector<Line> lines_;
  Vec2i size_;
  bool brokeWords_ = false;
};

}  // namespace rp
