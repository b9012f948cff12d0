// rouge-parlor: the game executable. Flags are described by --help and in the README.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_app.h"
#include "engine/memory_policy.h"

#ifdef __EMSCRIPTEN__
#include "engine/atomic_file.h"

// app/web/library.js: copies the saves folder into the browser's lasting storage.
extern "C" void rp_web_persist(const char* path);
#endif

int main(int argc, char** argv) {
  rp::ReturnLargeBlocksToSystem();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto commandLine = rp::ParseCommandLine(args, error);
  if (!commandLine) {
    std::fprintf(stderr, "rouge-parlor: %s\n%s", error.c_str(), rp::UsageText().c_str());
    // A script driving the built-in player reads the summary line even from a run that never began.
    if (std::find(args.begin(), args.end(), "--autoplay") != args.end()) rp::GameApp::PrintFailedSummary(1);
    return rp::GameApp::kExitBadInput;
  }
  if (commandLine->help) {
    std::printf("%s", rp::UsageText().c_str());
    return rp::GameApp::kExitOk;
  }
#ifdef __EMSCRIPTEN__
  // Every finished save goes on into the browser's storage, so that a reload finds it.
  rp::SetFileWrittenHook([](const std::string& path) { rp_web_persist(path.c_str()); });
  // In the browser the frames run after main has returned: the game lives as long as the page.
  return (new rp::GameApp(*commandLine))->Run();
#else
  return rp::GameApp(*commandLine).Run();
#endif
}
