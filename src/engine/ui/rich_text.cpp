/*
 * Splits marked-up text in one left-to-right scan, collecting characters under the current style.
 * A recognised tag first flushes the collected text, then switches the style, with a stack of open
 * tags remembering what to return to.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rp {

namespace {

struct OpenTag {
  // Holds the whole earlier style, so closing a tag also undoes tags opened inside it.
  std::string name;
  TextStyle outer;  // the style before the tag opened
};

// Applies an opening tag body ("b", "color=#ff0000", "size=40") to `style`; false when it
// is not one of ours.
bool ApplyOpen(std::string_view body, TextStyle& style, float sizeScale, std::string& name) {
  if (body == "b") {
    name = "b";
    style.face = FontStyle::Bold;
    return true;
  }
  auto eq = body.find('=');
  if (eq == std::string_view::npos) return false;
  std::string_view key = body.substr(0, eq), value = body.substr(eq + 1);
  // The length check keeps a lone quote from counting as both ends of a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (key == "color") {
    Color c;
    if (!Color::FromHex(std::string(value).c_str(), &c)) return false;
    name = "color";
    style.color = c;
    return true;
  }
  if (key == "size") {
    // strtof, not from_chars: the browser build's C++ library cannot read floats with it.
    const std::string text(value);
    char* end = nullptr;
    const float n = std::strtof(text.c_str(), &end);
    // The whole value must be a number, so "40px" is refused. Empty text needs its own test
    // because there the end pointer already equals the end of the string.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(n) || !(n > 0)) return false;
    name = "size";
    // A size of 40 at scale 1.5 gives 60 pixels; tiny sizes are raised to 1.
    style.pixelSize = std::max(1, int(std::lround(n * sizeScale)));
    return true;
  }
  return false;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool rich, float sizeScale) {
  std::vector<TextRun> runs;
  TextStyle style = base;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    // Joins text around tags that changed nothing, so "a<b></b>b" is one run.
    if (!runs.empty() && runs.back().style == style)
      runs.back().text += pending;
    else
      runs.push_back(TextRun{pending, style});
    pending.clear();
  };
  if (!rich) {
    pending = std::string(text);
    flush();
    return runs;
  }
  std::vector<OpenTag> open;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos) {
        std::string_view body = text.substr(i + 1, close - i - 1);
        if (!body.empty() && body.front() == '/') {
          std::string_view name = body.substr(1);
          auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& t) { return t.name == name; });
          if (it != open.rend()) {
            flush();
            // Must be read before the erase below invalidates the iterator.
            style = it->outer;
            // Converts the reverse iterator to a forward one at the same element. Closing color in
            // b, color, size leaves only b.
            open.erase(std::next(it).base(), open.end());
            i = close + 1;
            continue;
          }
        } else {
          TextStyle next = style;
          std::string name;
          if (ApplyOpen(body, next, sizeScale, name)) {
            flush();
            open.push_back(OpenTag{name, style});
            style = next;
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Consumes just one character, so a real tag after a stray bracket is still found: "<<b>"
    // shows one "<" and turns bold.
    pending += text[i++];
  }
  flush();
  return runs;
}

}  // namespace rp
