/*
 * Breaks styled runs into lines and paints them into an RGBA picture. Builder gathers letters into
 * a pending word and blanks into a pending space, and PlaceWord moves both onto the current line
 * or starts a new one. EndLine gives a line its height and stores it. Build then adds up the block
 * size, which Render uses for the picture and for aligning each line. Both must see the same
 * fonts, since Render relies on the positions measured earlier.
 */
#include "engine/ui/text_layout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string_view>

#include "engine/ui/font_library.h"

namespace rp {

namespace {

using Piece = TextLayout::Piece;

int Measure(FontLibrary& fonts, const Piece& piece) {
  const std::string& text = piece.text;
  TTF_Font* font = fonts.Get(piece.style.face, piece.style.pixelSize, piece.fallback);
  int w = 0, h = 0;
  // A piece without a usable font takes no width, and Render skips it as well.
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Bytes in the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes).
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The code point of the UTF-8 sequence `bytes` (a broken one reads as U+FFFD).
uint32_t Decode(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (bytes.size() == 1) return lead < 0x80 ? lead : 0xFFFD;
  // The mask keeps the payload bits of the lead byte. For E3 81 82 it is 0x0F, leaving 3; adding
  // six bits from each following byte gives 0xC1, then 0x3042.
  uint32_t cp = lead & (0x7F >> bytes.size());
  for (size_t i = 1; i < bytes.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
  return cp;
}

// Japanese and Chinese letters and marks, which a line may break between.
bool BreaksAnywhere(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Marks that never start a line (closing brackets, commas, stops, the long vowel mark).
bool ClosingMark(uint32_t cp) {
  static constexpr std::u32string_view kMarks = U"\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\u300D\u300F\uFF09\u30FC\u2026!?.,:)";
  return kMarks.find(char32_t(cp)) != std::u32string_view::npos;
}

// Marks that never end a line (opening brackets).
bool OpeningMark(uint32_t cp) { return cp == 0x300C || cp == 0x300E || cp == 0xFF08 || cp == '(' || cp == '"'; }

// Holds the state of one layout: finished lines, the open line, and the word and blanks not yet
// placed. Runs must be added in reading order, then Finish called once, as it moves the lines out.
// A word may span several runs, because the end of a run does not place it.
class Builder {
 public:
  Builder(FontLibrary& fonts, const TextStyle& base, int maxWidth, float spacing)
      : fonts_(fonts), base_(base), maxWidth_(maxWidth), spacing_(spacing) {}

  void Add(const TextRun& run) {
    const std::string& s = run.text;
    for (size_t i = 0; i < s.size();) {
      char c = s[i];
      if (c == '\n') {
        last_ = 0;
        PlaceWord();
        // Blanks before a line break are dropped, so they do not widen the line or shift it when
        // centred or right-aligned.
        space_.clear();
        EndLine();
        ++i;
      } else if (c == ' ') {
        last_ = 0;
        PlaceWord();
        Append(space_, " ", run.style, false);
        ++i;
      } else {
        // Limited to the bytes left, so a sequence cut off at the end of the run is not read past
        // it.
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(c)), s.size() - i);
        const uint32_t cp = Decode(std::string_view(s).substr(i, n));
        // A break needs a wide letter on either side and no mark that forbids it. In U+3042 U+3044
        // U+3002 the second letter starts a new word, but the closing stop stays with it, so the
        // two wrap together.
        if (!word_.empty() && (BreaksAnywhere(cp) || BreaksAnywhere(last_)) && !ClosingMark(cp) && !OpeningMark(last_))
          PlaceWord();
        Append(word_, s.substr(i, n), run.style, fonts_.NeedsFallback(run.style.face, run.style.pixelSize, cp));
        last_ = cp;
        i += n;
      }
    }
  }

  bool brokeWords() const { return brokeWords_; }

  std::vector<TextLayout::Line> Finish() {
    PlaceWord();
    // The open line counts if it has text or follows a line break, so "a\\n" gives two lines while
    // an empty text gives none.
    if (!line_.pieces.empty() || !lines_.empty()) EndLine();
    return std::move(lines_);
  }

 private:
  static void Append(std::vector<Piece>& pieces, const std::string& text, const TextStyle& style, bool fallback) {
    if (!pieces.empty() && pieces.back().style == style && pieces.back().fallback == fallback)
      pieces.back().text += text;
    else
      pieces.push_back(Piece{text, style, 0, 0, fallback});
  }

  int Width(std::vector<Piece>& pieces) {
    int total = 0;
    for (auto& p : pieces) total += (p.width = Measure(fonts_, p));
    return total;
  }

  void AddToLine(const Piece& p) {
    // Neighbours of the same style and face merge and are measured again as one string, since
    // kerning can make the whole differ from the sum of its parts.
    if (!line_.pieces.empty() && line_.pieces.back().style == p.style && line_.pieces.back().fallback == p.fallback) {
      auto& last = line_.pieces.back();
      last.text += p.text;
      last.width = Measure(fonts_, last);
      line_.width = last.x + last.width;
      return;
    }
    Piece placed = p;
    placed.x = line_.width;
    placed.width = Measure(fonts_, placed);
    line_.width += placed.width;
    line_.pieces.push_back(std::move(placed));
  }

  void PlaceWord() {
    if (word_.empty()) return;
    int wordWidth = Width(word_);
    int spaceWidth = Width(space_);
    bool wraps = maxWidth_ > 0;
    // With a limit of 100, a line at 60, a blank of 5 and a word of 40 make 105, so the word moves
    // down and the blank is dropped. An empty line is never ended here, which would leave a blank
    // line above a long word.
    if (wraps && !line_.pieces.empty() && line_.width + spaceWidth + wordWidth > maxWidth_) {
      EndLine();
      space_.clear();
    }
    for (auto& p : space_) AddToLine(p);
    space_.clear();
    if (wraps && line_.width + wordWidth > maxWidth_)
      BreakWord();
    else
      for (auto& p : word_) AddToLine(p);
    word_.clear();
  }

  // Places a word too long for any line, letter by letter.
  void BreakWord() {
    for (auto& p : word_) {
      std::string part;
      for (size_t i = 0; i < p.text.size();) {
        size_t n = std::min(Utf8Length(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
        Piece next{part + p.text.substr(i, n), p.style, 0, 0, p.fallback};
        // Each line takes at least one letter even if that letter is wider than the limit. Without
        // this the loop would never advance, because the continue below retries the same letter on
        // a fresh line.
        bool lineHasText = !line_.pieces.empty() || !part.empty();
        if (lineHasText && line_.width + Measure(fonts_, next) > maxWidth_) {
          if (!part.empty()) AddToLine(Piece{part, p.style, 0, 0, p.fallback});
          EndLine();
          brokeWords_ = true;
          part.clear();
          continue;
        }
        part = std::move(next.text);
        i += n;
      }
      if (!part.empty()) AddToLine(Piece{part, p.style, 0, 0, p.fallback});
    }
  }

  void EndLine() {
    int ascent = 0, skip = 0;
    auto account = [&](const TextStyle& style, bool fallback) {
      if (TTF_Font* font = fonts_.Get(style.face, style.pixelSize, fallback)) {
        ascent = std::max(ascent, TTF_FontAscent(font));
        skip = std::max(skip, TTF_FontLineSkip(font));
      }
    };
    // A blank line has no pieces to measure, so it takes its height from the base style.
    if (line_.pieces.empty()) account(base_, false);
    for (auto& p : line_.pieces) account(p.style, p.fallback);
    line_.ascent = ascent;
    // Spacing scales the step to the next line, not the glyphs: a skip of 20 at 1.5 gives 30. At
    // least 1 keeps lines from collapsing or moving upwards.
    line_.height = std::max(1, int(std::lround(skip * spacing_)));
    lines_.push_back(std::move(line_));
    line_ = TextLayout::Line{};
  }

  FontLibrary& fonts_;
  TextStyle base_;
  int maxWidth_;
  float spacing_;
  std::vector<TextLayout::Line> lines_;
  TextLayout::Line line_;
  std::vector<Piece> word_, space_;
  uint32_t last_ = 0;  // the letter before the next one within a word (0 after a blank)
  bool brokeWords_ = false;
};

uint8_t ToByte(float v) { return uint8_t(std::lround(Clamp01(v) * 255)); }

// Draws `src` (RGBA32) over `dst` at (x, y) with straight-alpha blending, clipped.
void BlendOver(Image& dst, const SDL_Surface& src, int x, int y) {
  const auto* pixels = static_cast<const uint8_t*>(src.pixels);
  for (int sy = 0; sy < src.h; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.height) continue;
    for (int sx = 0; sx < src.w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.width) continue;
      const uint8_t* s = pixels + sy * src.pitch + sx * 4;
      if (s[3] == 0) continue;
      uint8_t* d = &dst.rgba[size_t(dy * dst.width + dx) * 4];
      float sa = s[3] / 255.0f, da = d[3] / 255.0f;
      // Never 0, as fully transparent source pixels were skipped, so the division below is
      // defined. Over an empty pixel da is 0 and the source colour comes through unchanged.
      float oa = sa + da * (1 - sa);
      for (int k = 0; k < 3; ++k) d[k] = uint8_t(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
      d[3] = uint8_t(std::lround(oa * 255));
    }
  }
}

}  // namespace

TextLayout TextLayout::Build(FontLibrary& fonts, const std::vector<TextRun>& runs, const TextStyle& base, int maxWidth,
                             float lineSpacing) {
  Builder builder(fonts, base, maxWidth, lineSpacing);
  for (const TextRun& run : runs) builder.Add(run);
  TextLayout layout;
  layout.lines_ = builder.Finish();
  layout.brokeWords_ = builder.brokeWords();
  int width = 0, height = 0, lastBottom = 0;
  for (const Line& line : layout.lines_) {
    width = std::max(width, line.width);
    int tallest = 0;
    for (const Piece& p : line.pieces)
      if (TTF_Font* font = fonts.Get(p.style.face, p.style.pixelSize, p.fallback))
        tallest = std::max(tallest, TTF_FontHeight(font));
    lastBottom = height + tallest;  // a tight last line still shows its descenders
    height += line.height;
  }
  // With two lines of height 10 and glyphs 24 tall, the sum is 20 but the last line reaches 10 +
  // 24 = 34, so the block is 34 high.
  layout.size_ = {width, std::max(height, lastBottom)};
  return layout;
}

Image TextLayout::Render(FontLibrary& fonts, float alignX, Color fringe) const {
  Image image;
  // At least one pixel each way, even for an empty layout.
  image.width = std::max(1, size_.x);
  image.height = std::max(1, size_.y);
  image.rgba.resize(size_t(image.width) * image.height * 4);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = ToByte(fringe.r);
    image.rgba[i + 1] = ToByte(fringe.g);
    image.rgba[i + 2] = ToByte(fringe.b);
    image.rgba[i + 3] = 0;
  }
  int top = 0;
  for (const Line& line : lines_) {
    int left = int(std::lround((size_.x - line.width) * alignX));
    for (const Piece& p : line.pieces) {
      if (p.text.find_first_not_of(' ') == std::string::npos) continue;
      TTF_Font* font = fonts.Get(p.style.face, p.style.pixelSize, p.fallback);
      if (!font) continue;
      SDL_Color color{ToByte(p.style.color.r), ToByte(p.style.color.g), ToByte(p.style.color.b), ToByte(p.style.color.a)};
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, p.text.c_str(), color);
      if (!glyphs) continue;
      // BlendOver reads bytes in R, G, B, A order, so the surface is converted first. Both
      // surfaces are owned here and must be freed, the first even when the conversion fails.
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(glyphs);
      if (!rgba) continue;
      SDL_LockSurface(rgba);
      // Puts all pieces on one baseline: in a line of ascent 30, a font of ascent 12 is drawn 18
      // pixels lower.
      BlendOver(image, *rgba, left + p.x, top + line.ascent - TTF_FontAscent(font));
      SDL_UnlockSurface(rgba);
      SDL_FreeSurface(rgba);
    }
    top += line.height;
  }
  return image;
}

}  // namespace rp
