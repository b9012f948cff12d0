#pragma once
// The game executable's life: reads the settings, builds the engine from the command line,
// registers the game's component types, loads the main scene and runs the frame loop until
// the game quits, the window closes or the frame limit is reached. With --autoplay every
// exit, an early error included, prints the run's JSON summary line on stdout.
//
// Exit status: 0 a good run; 1 an error during the run (or content errors for --validate);
// 2 a bad command line or settings file; 3 another game is running on the same data folder
// (this one stops before it reads or writes anything there).
#include "app/command_line.h"

namespace rp {

class Engine;
struct AutoplayResult;
struct EngineConfig;

class GameApp {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitFailed = 1;
  static constexpr int kExitBadInput = 2;
  static constexpr int kExitFolderInUse = 3;

  explicit GameApp(CommandLine commandLine) : cl_(std::move(commandLine)) {}
  // Runs to the end; returns the process exit code.
  int Run();
  // The summary line of a run that could not start (a bad command line, say).
  static void PrintFailedSummary(int errors);

 private:
  // Takes --resources and reads --config into `config`; false (logged) when the folder is
  // missing or the settings file is missing or bad.
  bool ReadSettings(EngineConfig& config) const;
  int Validate(const EngineConfig& config);
  // --level N: that story level is played as the story list would, once loading is done;
  // false (logged) when the game has no such level.
  bool StartLevel(Engine& engine) const;
  // Plays the game; fills `result` when the built-in player ran.
  int Play(const EngineConfig& config, AutoplayResult& result);
  CommandLine cl_;
};

}  // namespace rp
