// The publisher SDK's hot paths: building and wrapping one message of each kind, the
// concurrent dictionary's compute under contention (one key shared by every thread, and a
// key per thread), saving and loading a data pool of 500 keys with a full request queue,
// serialising a batch of 101 wrappers, and the longest frame of SDK work on the main
// thread while a flush waits on a server that answers slowly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/log.h"
#include "sdk/analytics/batch_wrapper.h"
#include "sdk/analytics/k_action_log.h"
#include "sdk/analytics/k_ad_log.h"
#include "sdk/analytics/k_funnel_log.h"
#include "sdk/analytics/k_level_log.h"
#include "sdk/analytics/k_property_log.h"
#include "sdk/analytics/k_resource_log.h"
#include "sdk/analytics/k_retention_log.h"
#include "sdk/analytics/k_session_log.h"
#include "sdk/analytics_fixture.h"
#include "sdk/core/containers/k_concurrent_dict.h"
#include "support/loopback_server.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;

// The benchmarks repeat things the SDK reports (a funnel step joined again, a service not
// set); the figures are what counts, so the log stays quiet.
const bool kQuiet = [] {
  rp::Log().set_level(spdlog::level::off);
  return true;
}();

// One SDK (in memory) shared by the message benchmarks.
test::AnalyticsFixture& Sdk() {
  static test::AnalyticsFixture* app = new test::AnalyticsFixture(test::SdkOptions().InMemory());
  return *app;
}

template <class Make>
void BuildAndWrap(benchmark::State& state, Make make) {
  KAnalytics& analytics = *Sdk().analytics;
  for (auto _ : state) {
    auto message = make(analytics);
    benchmark::DoNotOptimize(message.Wrap());
  }
}

void BM_Message_Action(benchmark::State& s) { BuildAndWrap(s, [](KAnalytics& a) { return KActionLog(a, "OpenSalon"); }); }
void BM_Message_Ad(benchmark::State& s) {
  BuildAndWrap(s, [](KAnalytics& a) { return KAdLog(a, AdType::Reward, "endmakeup", 2); });
}
void BM_Message_Funnel(benchmark::State& s) {
  BuildAndWrap(s, [](KAnalytics& a) { return KFunnelLog(a, "tutorial", "open", 0, 0); });
}
void BM_Message_Level(benchmark::State& s) {
  BuildAndWrap(s, [](KAnalytics& a) { return KLevelLog(a, 3, "easy", LevelStatus::Pass, 90s, 0); });
}
void BM_Message_Property(benchmark::State& s) {
  BuildAndWrap(s, [](KAnalytics& a) { return KPropertyLog(a, "theme", "rose", 1, 0); });
}
void BM_Message_Resource(benchmark::State& s) {
  BuildAndWrap(s, [](KAnalytics& a) { return KResourceLog(a, FlowType::Source, "doneStep", "doneStep", "money", 40, 0); });
}
void BM_Message_Retention(benchmark::State& s) {
  BuildAndWrap(s, [](KAnalytics& a) { return KRetentionLog(a, 3, KDate{2024, 3, 1}); });
}
void BM_Message_Session(benchmark::State& s) {
  BuildAndWrap(s, [](KAnalytics& a) { return KSessionLog(a, "story", 42s, 0); });
}
BENCHMARK(BM_Message_Action);
BENCHMARK(BM_Message_Ad);
BENCHMARK(BM_Message_Funnel);
BENCHMARK(BM_Message_Level);
BENCHMARK(BM_Message_Property);
BENCHMARK(BM_Message_Resource);
BENCHMARK(BM_Message_Retention);
BENCHMARK(BM_Message_Session);

KConcurrentDict<std::string, int>& SharedDict() {
  static KConcurrentDict<std::string, int> dict;
  return dict;
}
const auto kIncrement = [](bool has, int v) -> std::optional<int> { return has ? v + 1 : 1; };

void BM_DictCompute_SameKey(benchmark::State& state) {
  for (auto _ : state) SharedDict().Compute("shared", kIncrement);
}
void BM_DictCompute_DistinctKeys(benchmark::State& state) {
  const std::string key = "key" + std::to_string(state.thread_index());
  for (auto _ : state) SharedDict().Compute(key, kIncrement);
}
BENCHMARK(BM_DictCompute_SameKey)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();
BENCHMARK(BM_DictCompute_DistinctKeys)->Threads(1)->Threads(4)->Threads(8)->UseRealTime();

// A pool on disk with 500 keys and a full request queue (101 wrappers).
struct FullPool {
  FullPool() : folder("bench_pool"), app(test::SdkOptions(), &folder) {
    for (int i = 0; i < 500; ++i) app.core().dataPool().Save("key_" + std::to_string(i), i * 7);
    for (int i = 0; i < 101; ++i) KResourceLog(*app.analytics, FlowType::Source, "t", "c", "money", i, 0).Send();
    app.analytics->SendService().SaveRequest();
  }
  test::TempFolder folder;
  test::AnalyticsFixture app;
};

void BM_DataPool_Save(benchmark::State& state) {
  FullPool pool;
  for (auto _ : state) benchmark::DoNotOptimize(pool.app.core().dataPool().SaveData());
  state.counters["file_kB"] = double(std::filesystem::file_size(pool.app.core().dataPool().FilePath())) / 1024;
}
void BM_DataPool_Load(benchmark::State& state) {
  FullPool pool;
  pool.app.core().dataPool().SaveData();
  for (auto _ : state) {
    KDataPool loaded(pool.folder.str());
    benchmark::DoNotOptimize(loaded.Count());
  }
}
BENCHMARK(BM_DataPool_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataPool_Load)->Unit(benchmark::kMillisecond);

void BM_BatchOf101(benchmark::State& state) {
  KAnalytics& analytics = *Sdk().analytics;
  std::vector<std::shared_ptr<const DataWrapper>> wrappers;
  for (int i = 0; i < 101; ++i) wrappers.push_back(KResourceLog(analytics, FlowType::Source, "t", "c", "money", i, 0).Wrap());
  for (auto _ : state) benchmark::DoNotOptimize(BatchWrapper(analytics, wrappers).data.size());
  state.counters["body_kB"] = double(BatchWrapper(analytics, wrappers).data.size()) / 1024;
}
BENCHMARK(BM_BatchOf101)->Unit(benchmark::kMicrosecond);

// Frames of the SDK's main-thread work (the host's frame: pumps, sequences) while one
// flush of a full queue waits 2 s for a server; each iteration is one frame, and the
// longest one is reported.
void BM_FrameDuringSlowFlush(benchmark::State& state) {
  rp::test::LoopbackServer server;
  server.Answer([](const rp::test::LoopbackServer::Request&) {
    std::this_thread::sleep_for(2s);
    return rp::test::LoopbackServer::Reply{200, ""};
  });
  test::AnalyticsFixture app(test::SdkOptions().InMemory().Events(server.url()));
  for (int i = 0; i < 101; ++i) KResourceLog(*app.analytics, FlowType::Source, "t", "c", "money", i, 0).Send();
  app.sdk.clock.Advance(LogSendService::kFlushPeriod);
  while (server.count() == 0) app.sdk.Frame();  // the flush is in flight from here on
  double longest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    app.sdk.Frame();
    const double spent = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    longest = std::max(longest, spent);
    benchmark::DoNotOptimize(KResourceLog(*app.analytics, FlowType::Source, "t", "c", "money", 1, 0).Wrap());
  }
  state.counters["longest_frame_us"] = longest;
}
BENCHMARK(BM_FrameDuringSlowFlush)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovrin
