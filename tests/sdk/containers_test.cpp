// The SDK's concurrent containers: per-key locks, the dictionary's atomic computes and
// clear, the two queues and the once-only singleton.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/containers/k_concurrent_dict.h"
#include "sdk/core/containers/k_limit_queue.h"
#include "sdk/core/containers/k_queue.h"
#include "sdk/core/containers/k_singleton.h"
#include "sdk/core/containers/lock_map.h"

namespace kovrin {
namespace {

using namespace std::chrono_literals;

TEST(LockMap, IsReentrantForItsOwnerAndFreedAtDepthZero) {
  LockMap<std::string> locks;
  {
    auto outer = locks.Lock("a");
    // A second lock by the owning thread succeeds at once and only raises the depth.
    auto inner = locks.TryLock("a");
    ASSERT_TRUE(inner.has_value());
    // Keys are counted, not guards: two guards on "a" still make one.
    EXPECT_EQ(locks.HeldCount(), 1u);
    // Tried from another thread because the owner would get the lock again and prove nothing.
    std::thread other([&] { EXPECT_FALSE(locks.TryLock("a").has_value()); });
    other.join();
  }
  // Both guards ended with the block, so the depth went from 2 to 0 and the entry is gone.
  EXPECT_EQ(locks.HeldCount(), 0u);
  std::thread other([&] { EXPECT_TRUE(locks.TryLock("a").has_value()); });
  other.join();
}

TEST(LockMap, LockAllRefusesTheThreadThatHoldsAKey) {
  LockMap<std::string> locks;
  auto held = locks.Lock("a");
  // A thread waiting for all keys while holding one would wait for itself, so the call throws
  // instead.
  EXPECT_THROW(locks.LockAll(), std::logic_error);
  // Gives the key back early, while the guard object is still in scope; without this, LockAll
  // would throw again.
  held.Dispose();
  auto all = locks.LockAll();
  // Nobody has used "b" so far: LockAll also has to cover keys that have no entry yet.
  std::thread other([&] { EXPECT_FALSE(locks.TryLock("b").has_value()); });
  other.join();
}

TEST(KConcurrentDict, ComputeStoresRemovesAndSeesAbsence) {
  KConcurrentDict<std::string, int> dict;
  // The callback learns whether the key exists and returns the new value. Absent gives 10, the
  // second call sees 10 and gives 11, and an empty optional removes the key.
  EXPECT_EQ(dict.Compute("k", [](bool has, int v) -> std::optional<int> { return has ? v + 1 : 10; }), 10);
  EXPECT_EQ(dict.Compute("k", [](bool has, int v) -> std::optional<int> { return has ? v + 1 : 10; }), 11);
  EXPECT_FALSE(dict.Compute("k", [](bool, int) -> std::optional<int> { return std::nullopt; }).has_value());
  EXPECT_FALSE(dict.ContainsKey("k"));
  // Starts as true, so only a callback that really ran and found the key absent can turn it to
  // false.
  bool sawPresent = true;
  dict.Compute("k", [&](bool has, int) -> std::optional<int> {
    sawPresent = has;
    return 1;
  });
  EXPECT_FALSE(sawPresent);
  dict.Add("k", 5);  // overwrites, no duplicate-key failure
  EXPECT_EQ(dict.GetOrDefault("k", 0), 5);
  EXPECT_TRUE(dict.Contains({"k", 5}));
  EXPECT_FALSE(dict.Replace("missing", 1));
  EXPECT_TRUE(dict.Replace("k", 6));
  // An existing value wins: 6 comes back and the 9 is dropped. For "new" the 9 is stored and
  // returned.
  EXPECT_EQ(dict.GetOrSet("k", 9), 6);
  EXPECT_EQ(dict.GetOrSet("new", 9), 9);
}

TEST(KConcurrentDict, ComputeIfPresentAndIfAbsentForms) {
  KConcurrentDict<std::string, int> dict;
  // The first of the pair tells whether the key was there, the second carries the value. For an
  // absent key the callback is skipped and the value stays empty.
  auto [present, value] = dict.ComputeIfPresent("k", [](int v) -> std::optional<int> { return v * 2; });
  EXPECT_FALSE(present);
  EXPECT_FALSE(value.has_value());
  auto [absent, made] = dict.ComputeIfAbsent("k", []() -> std::optional<int> { return 3; });
  EXPECT_TRUE(absent);
  EXPECT_EQ(made, 3);
  // The key now holds 3, so the callback's 4 is not used and the current value comes back with
  // false.
  auto [absentAgain, current] = dict.ComputeIfAbsent("k", []() -> std::optional<int> { return 4; });
  EXPECT_FALSE(absentAgain);
  EXPECT_EQ(current, 3);
  EXPECT_EQ(dict.ComputeIfPresent("k", [](int v) -> std::optional<int> { return v * 2; }).second, 6);
  int seen = 0;
  // A callback that returns nothing selects the form that only reports whether it ran; the stored
  // value stays as it is.
  EXPECT_TRUE(dict.ComputeIfPresent("k", [&](int v) { seen = v; }));
  EXPECT_EQ(seen, 6);
  EXPECT_FALSE(dict.ComputeIfAbsent("k", [] {}));
}

TEST(KConcurrentDict, AComputeMayChangeItsOwnKeyOnTheSameThread) {
  KConcurrentDict<std::string, int> dict;
  // The callback runs under the lock of "k" and calls back into the dictionary, which works only
  // because that lock is reentrant. It leaves 2 behind, reads it and returns 3, and Compute stores
  // that last.
  auto result = dict.Compute("k", [&](bool, int) -> std::optional<int> {
    dict.Set("k", 1);
    dict.Remove("k");
    dict.Set("k", 2);
    return dict.GetOrDefault("k", 0) + 1;
  });
  EXPECT_EQ(result, 3);
  // Each nested call has to give back its own level of the lock, or the key would stay locked for
  // other threads.
  EXPECT_EQ(dict.HeldKeyLocks(), 0u);
}

TEST(KConcurrentDict, AThrowingComputeReleasesTheKeyAndKeepsTheValue) {
  KConcurrentDict<std::string, int> dict;
  dict.Set("k", 1);
  EXPECT_THROW(dict.Compute("k", [](bool, int) -> std::optional<int> { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(dict.GetOrDefault("k", 0), 1);
  // A lock kept after the exception would block the next thread that uses this key.
  EXPECT_EQ(dict.HeldKeyLocks(), 0u);
}

TEST(KConcurrentDict, ComputesOnOneKeyAreAtomicAcrossThreads) {
  KConcurrentDict<std::string, int> dict;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i)
        dict.Compute("n", [](bool has, int v) -> std::optional<int> { return has ? v + 1 : 1; });
    });
  }
  for (auto& t : threads) t.join();
  // 8 threads times 2000 steps. A read and a write that were not one atomic step would lose
  // increments and end lower.
  EXPECT_EQ(dict.GetOrDefault("n", 0), 16000);
}

TEST(KConcurrentDict, ASecondComputeOnTheKeyWaitsWhileAnotherKeyGoesAtOnce) {
  KConcurrentDict<std::string, int> dict;
  // inside tells that the first compute holds the lock of "k"; release lets it finish.
  std::atomic<bool> inside{false}, release{false}, otherKeyDone{false};
  std::thread first([&] {
    dict.Compute("k", [&](bool, int) -> std::optional<int> {
      inside = true;
      while (!release) std::this_thread::yield();
      return 1;
    });
  });
  while (!inside) std::this_thread::yield();
  std::thread otherKey([&] {
    dict.Compute("other", [](bool, int) -> std::optional<int> { return 7; });
    otherKeyDone = true;
  });
  // Joined before release is set. If the other key had to wait for "k", this join would never
  // return.
  otherKey.join();
  EXPECT_TRUE(otherKeyDone);
  // A value no compute stores here, so -1 means the second callback has not run.
  int seen = -1;
  std::thread second([&] {
    dict.Compute("k", [&](bool, int v) -> std::optional<int> {
      seen = v;
      return v + 1;
    });
  });
  // Gives the second thread time to reach the lock; without the pause, -1 could just mean that it
  // had not started.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(seen, -1);  // still waiting for the first
  release = true;
  first.join();
  second.join();
  // The second compute started from the 1 that the first one stored, and made 2 of it.
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(dict.GetOrDefault("k", 0), 2);
}

TEST(KConcurrentDict, ClearNeverOverlapsACompute) {
  // Every compute moves "a" and "b" together from inside its own key lock of "a" (the
  // checker takes both away inside it too); a clear that slipped in between would leave
  // exactly one of them.
  KConcurrentDict<std::string, int> dict;
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::thread writer([&] {
    while (!stop) {
      dict.Compute("a", [&](bool, int) -> std::optional<int> {
        dict.Set("b", 1);
        return 1;
      });
    }
  });
  std::thread checker([&] {
    while (!stop) {
      dict.Compute("a", [&](bool hasA, int) -> std::optional<int> {
        // Both keys must be there or both missing. One alone means that a clear, or the writer,
        // got in between the two changes.
        if (hasA != dict.ContainsKey("b")) ++torn;
        dict.Remove("b");
        return std::nullopt;
      });
    }
  });
  // The clears run on the test's own thread against both loops; torn is read only after both
  // threads have been joined.
  for (int i = 0; i < 300; ++i) dict.Clear();
  stop = true;
  writer.join();
  checker.join();
  EXPECT_EQ(torn, 0);
}

TEST(KQueue, RemoveTakesTheFirstEqualItemAndKeepsTheOrder) {
  KQueue<int> queue;
  queue.EnqueueAll({1, 2, 3, 2, 4});
  EXPECT_TRUE(queue.Remove(2));
  EXPECT_EQ(queue.Snapshot(), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_FALSE(queue.Remove(9));
  // Clear hands back what it removed, in order, so a second call returns nothing.
  EXPECT_EQ(queue.Clear(), (std::vector<int>{1, 3, 2, 4}));
  EXPECT_TRUE(queue.Clear().empty());
}

TEST(KLimitQueue, HoldsTheLimitPlusOneNewestItems) {
  KLimitQueue<int> queue(100);
  // Items 0 to 149 go in and 101 stay, so the oldest 49 (0 to 48) are dropped.
  for (int i = 0; i < 150; ++i) queue.Enqueue(i);
  std::vector<int> held = queue.Snapshot();
  ASSERT_EQ(held.size(), 101u);
  EXPECT_EQ(held.front(), 49);
  EXPECT_EQ(held.back(), 149);
  queue.EnqueueAll({1000, 1001});  // restoring ignores the limit
  // 101 held plus the 2 restored; nothing is dropped for them.
  EXPECT_EQ(queue.Count(), 103u);
}

TEST(KSingleton, IsMadeOnceWhenManyThreadsAskFirst) {
  std::atomic<int> made{0};
  KSingleton<int> single([&] {
    ++made;
    // Keeps the factory busy long enough for the other threads to ask while the object is still
    // being made.
    std::this_thread::sleep_for(5ms);
    return std::make_unique<int>(42);
  });
  // Asking this way must not make the object; it returns null until someone calls Instance.
  EXPECT_EQ(single.IfMade(), nullptr);
  std::vector<std::thread> threads;
  // Sized before the threads start, so each one writes its own element and the vector never grows
  // under them. The index t is captured by value because the loop goes on changing it.
  std::vector<int*> seen(8);
  for (int t = 0; t < 8; ++t) threads.emplace_back([&, t] { seen[t] = &single.Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(made, 1);
  for (int* p : seen) EXPECT_EQ(p, seen[0]);
}

}  // namespace
}  // namespace kovrin
