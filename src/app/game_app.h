#pragma once
// The game executable's life: reads the settings, builds the engine from the command line,
// registers the game's component types, loads the main scene and runs the frame loop until
// the game quits, the window closes or the frame limit is reached. With --autoplay every
// exit, an early error included, prints the run's JSON summary line on stdout.
//
// Exit status: 0 a good run; 1 an error during the run (or content errors for --validate);
// 2 a bad command line or settings file; 3 another game is running on the same data folder
// (this one stops before it reads or writes anything there).
#include <memory>
#include <optional>

#include "app/command_line.h"
#include "app/frame_time_report.h"
#include "app/session_player.h"

namespace rp {

class AutoPlayer;
class DataFolderLock;
class Engine;
class ErrorCounter;
class PublisherSdk;
class RunReport;
class SessionRecorder;
struct AutoplayResult;
struct EngineConfig;

class GameApp {
 public:
  static constexpr int kExitOk = 0;
  static constexpr int kExitFailed = 1;
  static constexpr int kExitBadInput = 2;
  static constexpr int kExitFolderInUse = 3;

  explicit GameApp(CommandLine commandLine);
  ~GameApp();
  // Runs the game. On the desktop it returns at the end, with the process exit code; in the
  // browser the frames go on after it has returned, so the object must live on.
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
  // Takes the data folder, builds the engine and loads the main scene; kExitOk, or the exit
  // code of a game that cannot start.
  int Start(const EngineConfig& config);
  // One frame; false once the game is over. `shown`: the frame reaches the screen.
  bool Frame(bool shown);
  // --replay: reads the session and takes its seed, size, level and starting preferences
  // (into a fresh data folder unless one is given); false (logged) when it cannot be read.
  bool PrepareReplay();
  // --record: starts the session file; false (logged) when it cannot be written.
  bool StartRecording(const std::string& startingPrefs);
  // After the last frame: the last screenshot, the saves, the frame times; the run's result.
  AutoplayResult EndPlay();
  // The end of every run: the engine gone, the built-in player's summary line; returns the
  // exit code.
  int Finish(int code, AutoplayResult result);

  CommandLine cl_;
  std::unique_ptr<ErrorCounter> errors_;  // first made, last gone: it counts the engine's errors
  std::unique_ptr<DataFolderLock> lock_;  // held until the engine is gone
  std::string replayFolder_;  // the fresh data folder a replay made for itself
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<PublisherSdk> publisher_;  // made after the engine, ended before it
  std::optional<FrameTimeReport> report_;
  AutoPlayer* player_ = nullptr;
  RunReport* runReport_ = nullptr;               // a recorded or replayed run's summary
  std::unique_ptr<SessionRecorder> recorder_;    // --record
  std::optional<SessionPlayer> replay_;          // --replay
  bool drawFrames_ = false;
  long frame_ = 0;
};

}  // namespace rp
