#pragma once
// Runs the real game executable (build/<preset>/rouge-parlor) headless in a child process
// and collects what it printed.
#include <filesystem>
#include <string>
#include <vector>

namespace rp::test {

struct GameProcess {
  int exitCode = -1;                     // -1 when the game did not exit normally
  std::vector<std::string> stdoutLines;  // what it printed on stdout, line by line
  std::string stderrText;                // its log
};

// The game executable next to the test programs' folder.
std::filesystem::path GameExecutable();
// Runs the game with `args` (already quoted for the shell); its output files go to `outDir`.
GameProcess RunGame(const std::string& args, const std::filesystem::path& outDir);
// `text` quoted for the shell.
std::string Quoted(const std::string& text);

}  // namespace rp::test
