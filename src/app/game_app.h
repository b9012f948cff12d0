#pragma once
// The game executable's life: builds the engine from the command line, registers the
// game's component types, loads the main scene and runs the frame loop until the game
// quits, the window closes or the frame limit is reached.
#include "app/command_line.h"

namespace rp {

class GameApp {
 public:
  explicit GameApp(CommandLine commandLine) : cl_(std::move(commandLine)) {}
  // Runs to the end; returns the process exit code.
  int Run();

 private:
  int Validate();
  CommandLine cl_;
};

}  // namespace rp
