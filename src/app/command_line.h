#pragma once
// The game's command-line flags. Every flag is optional; a bad flag or value yields an
// error text and the game does not start.
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace rp {

struct CommandLine {
  std::string dataDir;         // --data-dir DIR: preferences, saves, album, SDK data
  bool headless = false;       // --headless: offscreen, no window, no audio device
  bool autoplay = false;       // --autoplay: the built-in player plays with injected pointer input
  int levels = 0;              // --levels N: autoplay stops after N completed makeovers (0: all)
  int level = 0;               // --level N: start story level N as the story list would (0: not asked)
  std::string screenshots;     // --screenshots DIR: PNGs of key moments
  long frames = 0;             // --frames N: quit after N frames (0: no limit)
  Vec2i size{540, 960};        // --size WxH
  bool sizeGiven = false;
  unsigned seed = 1;           // --seed N
  std::string configFile;      // --config FILE: settings such as the SDK hosts
  std::string resourcesDir;    // --resources DIR: play and validate another copy of the content
  bool realtime = false;       // --realtime: pace autoplay to the clock
  std::string record;          // --record FILE: write the session into FILE
  std::string replay;          // --replay FILE: play a recorded session back
  bool frameTimes = false;     // --frame-times: print a histogram of frame times at the end
  bool plainPictures = false;  // --plain-pictures: pictures as before the build compiled them (for measuring)
  bool validate = false;       // --validate: load every template and data asset, exit non-zero on errors
  bool help = false;           // --help
};

// Parses argv[1..]; on error returns nullopt and sets `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

// The usage text printed by --help.
std::string UsageText();

}  // namespace rp
