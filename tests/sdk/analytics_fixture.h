#pragma once
// An SDK core with its analytics for one test, started as the game starts it; Flush()
// moves the clock to the next 15-second flush and plays frames until it has run.
#include <memory>

#include "sdk/analytics/k_analytics.h"
#include "sdk/sdk_fixture.h"

namespace kovrin::test {

class AnalyticsFixture {
 public:
  explicit AnalyticsFixture(SdkOptions options = {}, TempFolder* folder = nullptr) : sdk(options, folder) { Start(); }
  // The core stops first, as the game stops it, so no worker is still sending.
  ~AnalyticsFixture() {
    sdk.core->Shutdown();
    analytics.reset();
  }
  AnalyticsFixture(const AnalyticsFixture&) = delete;
  AnalyticsFixture& operator=(const AnalyticsFixture&) = delete;

  // Quits the game (a game stop, as the app does), then launches it again.
  void Relaunch(SdkOptions options = {}) {
    sdk.core->host().OnApplicationQuit();
    analytics->Shutdown(std::chrono::seconds(5));
    sdk.core->Shutdown(std::chrono::seconds(5));
    analytics.reset();
    sdk.Relaunch(options);
    Start();
  }
  KovrinCore& core() { return *sdk.core; }
  LogSendService& sends() { return analytics->SendService(); }
  // Plays frames until start-up is complete.
  bool CompleteStartUp() {
    core().Init();
    return sdk.FramesUntil([&] { return core().main().InitComplete(); });
  }
  // Runs the next flush to its end.
  bool Flush() {
    const int before = sends().Flushes();
    sdk.clock.Advance(LogSendService::kFlushPeriod);
    return sdk.FramesUntil([&] { return sends().Flushes() > before; });
  }
  void Stop() { core().host().OnApplicationFocus(false); }
  void Continue() { core().host().OnApplicationFocus(true); }

  SdkFixture sdk;
  std::unique_ptr<KAnalytics> analytics;

 private:
  void Start() {
    analytics = std::make_unique<KAnalytics>(*sdk.core);
    sdk.core->StartServices();
    analytics->StartServices();
  }
};

}  // namespace kovrin::test
