// The SDK host: game stop and continue from focus, pause and quit, the services around
// them, and frame handlers that fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/core/host/k_game_obj.h"
#include "support/log_capture.h"

namespace kovrin {
namespace {

// Drives a KGameObj by hand through focus, pause, quit and update calls and checks what its
// listeners record, then raises a bare KEvent the same way. Recorder plays both service kinds and
// writes into the same trace as the event handlers, so one comparison also checks their order. Its
// trace pointer has no initial value and must be set before a callback runs.
struct Recorder : ITerminalService, IPioneerService {
  std::vector<std::string>* trace;
  void OnPostStop() override { trace->push_back("post-stop"); }
  void OnPreContinue() override { trace->push_back("pre-continue"); }
};

TEST(KGameObj, StopAndContinueAlternateAroundTheirServices) {
  KGameObj host;
  std::vector<std::string> trace;
  Recorder services;
  services.trace = &trace;
  host.AddTerminalService(services);
  host.AddPioneerService(services);
  host.OnGameStop.Add([&] { trace.push_back("stop"); });
  host.OnGameContinue.Add([&] { trace.push_back("continue"); });

  host.OnApplicationFocus(true);  // launch: already running, nothing
  host.OnApplicationFocus(false);
  host.OnApplicationPause(true);  // already stopped, nothing
  host.OnApplicationFocus(true);
  host.OnApplicationPause(true);
  host.OnApplicationPause(false);
  // Two full rounds, one from focus and one from pause: stop handlers run before terminal
  // services, and pioneer services before continue handlers.
  EXPECT_EQ(trace, (std::vector<std::string>{"stop", "post-stop", "pre-continue", "continue", "stop", "post-stop",
                                             "pre-continue", "continue"}));
  trace.clear();
  host.OnApplicationQuit();
  EXPECT_FALSE(host.ApplicationRunning());
  host.OnApplicationFocus(true);  // quitting: no more continues
  EXPECT_EQ(trace, (std::vector<std::string>{"stop", "post-stop"}));
}

TEST(KGameObj, AThrowingFrameHandlerDoesNotStopTheOthers) {
  KGameObj host;
  rp::test::LogCapture log;
  int after = 0;
  host.OnUpdate.Add([] { throw std::runtime_error("broken listener"); });
  host.OnUpdate.Add([&] { ++after; });
  host.Update();
  host.Update();
  // The thrower is registered first, so a count of 2 shows it does not cut off the handler after
  // it.
  EXPECT_EQ(after, 2);
  EXPECT_EQ(log.Count("broken listener"), 2);
}

TEST(KEvent, AHandlerRemovedWhileRaisingStillRunsThisTimeOnly) {
  KEvent<> event("test");
  int first = 0, second = 0;
  KEvent<>::Token secondToken = 0;
  event.Add([&] {
    ++first;
    event.Remove(secondToken);
  });
  // The token exists only once Add returns, so the first handler captures the variable by
  // reference and reads it while raising.
  secondToken = event.Add([&] { ++second; });
  event.Raise();
  event.Raise();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace kovrin
