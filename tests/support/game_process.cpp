/*
 * Builds one shell command from the game's path, the caller's arguments and two redirections,
 * waits for it to end, then reads both output files back into the result.
 */
#include "support/game_process.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "support/temp_dir.h"

namespace rp::test {

namespace fs = std::filesystem;

// The first parent_path drops the test program's name and the second its folder, so /b/tests/t
// leads to /b/rouge-parlor.
fs::path GameExecutable() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "rouge-parlor"; }

std::string Quoted(const std::string& text) {
  std::string out = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and reopens it: a'b becomes 'a'\''b'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

GameProcess RunGame(const std::string& args, const fs::path& outDir) {
  const fs::path out = outDir / "stdout.txt", err = outDir / "stderr.txt";
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quoted(GameExecutable().string()) +
                              " " + args + " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
  GameProcess run;
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) run.stdoutLines.push_back(line);
  run.stderrText = ReadText(err);
  return run;
}

}  // namespace rp::test
