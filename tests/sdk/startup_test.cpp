// SDK start-up: its steps in order, one run however often Init is called, failed steps
// that do not stop it, and a configuration step that always ends.
#include <gtest/gtest.h>

#include <chrono>

#include "sdk/sdk_fixture.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;
// Requests are counted by this path, so other calls to the same server do not change the count.
constexpr const char* kGatewayPath = "/kapigateway/abtestingservice/sdk-request/get-config";

// The server belongs to the test fixture while each SDK is a local of its test body, so the core
// is gone before the server it talks to.
struct Startup : ::testing::Test {
  void SetUp() override { gateway.AnswerAll({200, R"({"runningAbTesting":"t1","configs":{}})"}); }
  // Must be called before the frames that finish the run, or the completion is missed. The handler
  // writes to the test fixture, which outlives the SDK.
  void CountCompletions(test::SdkFixture& sdk) {
    sdk.core->main().OnInitComplete.Add([this] { ++completions; });
  }
  rp::test::LoopbackServer gateway;
  int completions = 0;
};

TEST_F(Startup, TwoInitCallsInOneFrameMakeOneRequestAndOneCompletion) {
  test::SdkFixture sdk(test::SdkOptions().Gateway(gateway.url()));
  CountCompletions(sdk);
  sdk.core->StartServices();
  sdk.core->Init();
  sdk.core->Init();
  EXPECT_EQ(sdk.core->main().InitState(), ExecState::NotStarted);  // runs from the next frame
  ASSERT_TRUE(sdk.FramesUntil([&] { return sdk.core->main().InitComplete(); }));
  sdk.Frames(5);
  sdk.core->Init();  // after success: nothing
  // The extra frames give an unwanted second run time to show up in the counts below.
  sdk.Frames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(gateway.requestsTo(kGatewayPath).size(), 1u);
  EXPECT_EQ(sdk.core->config().UpdateFromNet(), ExecState::Succeed);
}

TEST_F(Startup, AFailingStepSetsFailedButTheRunGoesOnAndInitStartsNoSecondRun) {
  test::SdkFixture sdk(test::SdkOptions().Gateway(gateway.url()));
  CountCompletions(sdk);
  rp::test::LogCapture log;
  // Replaced before Init, so the run meets the throwing step on its first and only pass.
  sdk.attribution.start = [] { throw std::runtime_error("attribution down"); };
  sdk.core->StartServices();
  sdk.core->Init();
  // Failed is visible before the run is complete. Waiting for that state places the next Init in
  // the middle of the run, where a second one could wrongly start.
  ASSERT_TRUE(sdk.FramesUntil([&] { return sdk.core->main().InitState() == ExecState::Failed; }));
  sdk.core->Init();  // while the failed run goes on
  ASSERT_TRUE(sdk.FramesUntil([&] { return sdk.core->main().InitComplete(); }));
  sdk.Frames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(gateway.requestsTo(kGatewayPath).size(), 1u);
  // One log line means the failing step was neither repeated nor reported twice.
  EXPECT_EQ(log.Count("attribution down"), 1);
}

// A transport that fails in a way no request expects.
struct ThrowingTransport : IHttpTransport {
  // An int is not a std::exception, so a handler for that type alone would let it through.
  HttpReply Post(const HttpPost&) override { throw 42; }
  void Close() override {}
};

TEST_F(Startup, AConfigurationActionThatThrowsEndsItsStep) {
  test::SdkFixture sdk(test::SdkOptions().Transport([] { return std::make_unique<ThrowingTransport>(); }).Gateway(gateway.url()));
  sdk.core->StartServices();
  sdk.core->Init();
  // The test does not advance the fake clock, so the step is expected to end through the exception
  // and not by reaching its deadline.
  EXPECT_TRUE(sdk.FramesUntil([&] { return sdk.core->main().InitComplete(); }));
}

TEST_F(Startup, AHangingGatewayNeverBlocksAFrameAndTheStepEndsAtItsDeadline) {
  gateway.AnswerAll({200, "{}", /*hang=*/true});
  test::SdkFixture sdk(test::SdkOptions().Gateway(gateway.url()));
  sdk.core->StartServices();
  sdk.core->Init();
  // Timing starts once the server has the request, so the measured frames run while the reply is
  // outstanding.
  ASSERT_TRUE(sdk.FramesUntil([&] { return gateway.count() >= 1; }));
  // Kept in microseconds because std::max needs both arguments of one type; the cast in the loop
  // matches it.
  auto longest = 0us;
  for (int frame = 0; frame < 100; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    sdk.Frame();
    (void)sdk.core->config().AbTestingString();  // what every message header reads
    longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
  }
  // The slowest single frame counts, since an average over 100 frames would hide one blocked
  // frame.
  EXPECT_LT(longest, 50ms);
  // Still unfinished here, which ties the completion below to the clock's jump and not to the
  // frames already played.
  EXPECT_FALSE(sdk.core->main().InitComplete());
  // Moves the fake clock one second past the deadline, with no real waiting.
  sdk.clock.Advance(KConfigInit::kDeadline + 1s);
  sdk.Frames(3);
  EXPECT_TRUE(sdk.core->main().InitComplete());
  // Lets the held request go before the SDK leaves scope, so the core is not torn down with the
  // server still holding it.
  gateway.Release();
}

}  // namespace
}  // namespace kovrin
