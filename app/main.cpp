// rouge-parlor: the game executable. Flags are described by --help and in the README.
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto commandLine = rp::ParseCommandLine(args, error);
  if (!commandLine) {
    std::fprintf(stderr, "rouge-parlor: %s\n%s", error.c_str(), rp::UsageText().c_str());
    return 2;
  }
  if (commandLine->help) {
    std::printf("%s", rp::UsageText().c_str());
    return 0;
  }
  return rp::GameApp(*commandLine).Run();
}
