/*
 * Turns the argument list into a CommandLine, or into an error text at the first bad flag. Two
 * tables drive it: one maps a flag to a function that checks and stores its value, the other maps
 * a flag to the bool it switches on. A single pass looks each argument up in the tables, and a
 * check across flags follows. Nothing is acted on here, not even --help, which only sets its
 * field.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace rp {

namespace {

// Accepts the text only if the number uses all of it: "12" passes, while "12a", "", " 12" and
// "+12" fail, as does a value too large for T. For an unsigned T, "-1" fails too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Splits at the first 'x': "540x960" gives 540 and 960. "540x" fails on its empty height and
// "540x960x2" on the leftover "x2". Both sides must lie within 16 to 8192, limits included; `out`
// is written only on success.
bool ParseSize(const std::string& text, Vec2i& out) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  out = {w, h};
  return true;
}

}  // namespace

// The setters write straight into `cl`, so when a flag is repeated the last value wins. Their
// ranges differ: --levels and --frames accept 0 for no limit, while --level starts at 1, because
// its default 0 means not asked for.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  using Setter = std::function<bool(const std::string&)>;
  // Flags that take a value.
  const std::map<std::string, Setter> valued = {
      {"--data-dir", [&](const std::string& v) { cl.dataDir = v; return !v.empty(); }},
      {"--screenshots", [&](const std::string& v) { cl.screenshots = v; return !v.empty(); }},
      {"--config", [&](const std::string& v) { cl.configFile = v; return !v.empty(); }},
      {"--resources", [&](const std::string& v) { cl.resourcesDir = v; return !v.empty(); }},
      {"--record", [&](const std::string& v) { cl.record = v; return !v.empty(); }},
      {"--replay", [&](const std::string& v) { cl.replay = v; return !v.empty(); }},
      {"--levels", [&](const std::string& v) { return ParseNumber(v, cl.levels) && cl.levels >= 0; }},
      {"--level", [&](const std::string& v) { return ParseNumber(v, cl.level) && cl.level >= 1; }},
      {"--frames", [&](const std::string& v) { return ParseNumber(v, cl.frames) && cl.frames >= 0; }},
      {"--seed", [&](const std::string& v) { return ParseNumber(v, cl.seed); }},
      {"--size", [&](const std::string& v) { cl.sizeGiven = true; return ParseSize(v, cl.size); }},
  };
  // Pointers into `cl`, so a new switch needs only a field and a row here, besides its line in
  // UsageText.
  const std::map<std::string, bool*> switches = {
      {"--headless", &cl.headless}, {"--autoplay", &cl.autoplay}, {"--realtime", &cl.realtime},
      {"--frame-times", &cl.frameTimes},
      {"--plain-pictures", &cl.plainPictures},
      {"--validate", &cl.validate}, {"--help", &cl.help},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto s = switches.find(a); s != switches.end()) {
      *s->second = true;
      continue;
    }
    // Flags match by exact text: "--seed=5" is unknown, since the value must be the next argument.
    auto v = valued.find(a);
    if (v == valued.end()) {
      error = "unknown flag \"" + a + "\"";
      return std::nullopt;
    }
    // Checked before the value is read, since a flag in last place has nothing after it.
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // The increment consumes the value, so the loop won't take it for a flag, and `args[i]` below
    // is then the value. Whatever follows is taken as it stands: "--data-dir --headless" names a
    // folder "--headless".
    if (!v->second(args[++i])) {
      error = a + ": bad value \"" + args[i] + "\"";
      return std::nullopt;
    }
  }
  // Tested after the loop so that the order of the two flags doesn't matter.
  if (!cl.record.empty() && !cl.replay.empty()) {
    error = "--record and --replay cannot go together";
    return std::nullopt;
  }
  return cl;
}

// Written by hand, apart from the tables above: a new or changed flag has to be described here as
// well.
std::string UsageText() {
  return "usage: rouge-parlor [flags]\n"
         "  --data-dir DIR     where preferences, saves and the album live\n"
         "  --headless         run offscreen: no window, no audio device\n"
         "  --autoplay         the built-in player plays with pointer input\n"
         "  --levels N         autoplay stops after N completed makeovers\n"
         "  --level N          start story level N as the story list would (autoplay starts there)\n"
         "  --screenshots DIR  write PNGs of key moments into DIR\n"
         "  --frames N         quit after N frames\n"
         "  --size WxH         window or offscreen size in pixels (default 540x960)\n"
         "  --seed N           seed of the built-in player's picks; the same seed, the same run\n"
         "  --config FILE      settings file (JSON), e.g. the SDK hosts\n"
         "  --resources DIR    play and validate the content in DIR instead of the built-in copy\n"
         "  --realtime         pace autoplay to the clock, for watching\n"
         "  --record FILE      write this session (seed, input, state digests) into FILE\n"
         "  --replay FILE      play a recorded session back on the fixed step and report where\n"
         "                     it differs; exit 1 when it does (a fresh data folder unless\n"
         "                     --data-dir is given)\n"
         "  --frame-times      print a histogram of frame times, start-up time and peak memory\n"
         "                     at the end (headless runs then draw every frame)\n"
         "  --plain-pictures   draw pictures as before the build compiled them: decoded whole\n"
         "                     from their sources, nothing skipped (to measure the difference)\n"
         "  --validate         check everything a run needs (templates, data assets, fonts,\n"
         "                     scenes, every level playable to its end); exit 1 on any error\n";
}

}  // namespace rp
