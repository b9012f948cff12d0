/*
 * Checks how event channels keep listeners and deliver a raise to them, with int, bool and empty
 * payloads. Listeners record their calls in local variables, so order, payload and count can be
 * compared after Raise. Further tests change the listener list during a raise and from several
 * threads, and load channels as JSON assets through an engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "common/so_event_bool_chanel.h"
#include "common/so_event_chanel.h"
#include "common/so_event_int_chanel.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "support/log_capture.h"

namespace rp {
namespace {

TEST(EventChannel, RaisesInSubscriptionOrderWithThePayload) {
  SO_Event_Int_Chanel channel;
  std::vector<std::string> calls;
  channel.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  channel.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  channel.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
  channel.Raise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
}

TEST(EventChannel, UnsubscribeRemovesOnlyThatListener) {
  SO_Event_Bool_Chanel channel;
  std::vector<int> calls;
  const ListenerId first = channel.Subscribe([&](bool) { calls.push_back(1); });
  channel.Subscribe([&](bool) { calls.push_back(2); });
  channel.Unsubscribe(first);
  channel.Unsubscribe(first);  // twice, or unknown: no change
  channel.Unsubscribe(12345);
  channel.Raise(true);
  EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST(EventChannel, RaiseWithoutListenersAndUnloadedChannel) {
  SO_EventChanel channel;
  channel.Raise();
  channel.Unsubscribe(1);
  // An empty callback is not stored and gets id 0, the value that stands for no listener.
  EXPECT_EQ(channel.Subscribe({}), 0u);
  int calls = 0;
  channel.Subscribe([&] { ++calls; });
  channel.OnDisable();
  channel.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(channel.listenerCount(), 0u);
}

TEST(EventChannel, ListenerUnsubscribingDuringRaiseStillRunsThisOnce) {
  SO_EventChanel channel;
  std::vector<int> calls;
  // Declared ahead of the first listener, which captures it by reference, because the id is known
  // only once the second Subscribe returns.
  ListenerId second = 0;
  channel.Subscribe([&] {
    calls.push_back(1);
    channel.Unsubscribe(second);
    channel.Subscribe([&] { calls.push_back(3); });
  });
  second = channel.Subscribe([&] { calls.push_back(2); });
  channel.Raise();
  // The listeners of a raise are settled when it starts: 2 still runs although 1 has just removed
  // it, and 3, added meanwhile, has to wait for another raise.
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(EventChannel, ConcurrentSubscribersAreAllKept) {
  SO_Event_Int_Chanel channel;
  constexpr int kThreads = 8, kEach = 200;
  std::vector<std::atomic<int>> hits(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Churn: every other subscription is withdrawn again at once.
        const ListenerId id = channel.Subscribe([&, t](int v) { hits[t] += v; });
        if (i % 2) channel.Unsubscribe(id);
      }
    });
  for (auto& th : threads) th.join();
  // Each thread keeps its even-numbered subscriptions, 100 of 200, which makes 800 over 8 threads.
  EXPECT_EQ(channel.listenerCount(), size_t(kThreads * kEach / 2));
  channel.Raise(1);
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(hits[t].load(), kEach / 2) << t;
}

TEST(EventChannel, LoadsFromItsAssetFile) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "rp_event_channel_test" / "resources";
  fs::create_directories(root / "Events");
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // the engine reads it.
  std::ofstream(root / "Events/OnDone.json") << "{}";
  // Valid JSON, but an array where the loader wants an object.
  std::ofstream(root / "Events/Broken.json") << "[1, 2]";
  EngineConfig config;
  config.resourcesDir = root.string();
  Engine engine(config);
  test::LogCapture log;
  auto channel = engine.resources().Load<SO_EventChanel>("Events/OnDone");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(engine.resources().Load<SO_EventChanel>("Events/OnDone"), channel);  // one asset, shared
  EXPECT_EQ(engine.resources().Load<SO_Event_Int_Chanel>("Events/Broken"), nullptr);
  EXPECT_EQ(log.Count("error: resources/Events/Broken.json: expected an object"), 1);
  fs::remove_all(root.parent_path());
}

}  // namespace
}  // namespace rp
