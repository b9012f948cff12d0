// The tween manager's frame cost with 1,000 live tweens, and how many heap allocations a
// steady frame makes (the "allocs/update" counter; it should read 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Out of line, so the compiler does not pair the inlined free with a builtin new.
[[gnu::noinline]] void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace rp {
namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLong = 1e6f;  // never finishes during the run

// Runs Update in a loop and reports its time and allocations per call.
void Measure(benchmark::State& state, TweenManager& tweens) {
  tweens.Update(kFrame, kFrame);  // first frame captures start values
  const long before = gAllocations.load();
  long updates = 0;
  for (auto _ : state) {
    tweens.Update(kFrame, kFrame);
    ++updates;
  }
  state.counters["allocs/update"] = double(gAllocations.load() - before) / double(updates ? updates : 1);
  state.counters["tweens"] = double(tweens.activeCount());
}

void BM_MoveTweens(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kTweens; ++i) {
    Transform& t = engine.scene().CreateObject("o")->transform();
    engine.tweens().Move(t, {float(i), 5, 0}, kLong).SetEase(Ease::OutQuad);
  }
  Measure(state, engine.tweens());
}
BENCHMARK(BM_MoveTweens);

// The same moves on children of one moving parent: world positions go through the parent.
void BM_MoveTweensUnderParent(benchmark::State& state) {
  Engine engine;
  Transform& root = engine.scene().CreateObject("root")->transform();
  engine.tweens().Move(root, {3, 3, 0}, kLong);
  for (int i = 1; i < kTweens; ++i) {
    Transform& t = engine.scene().CreateObject("o", &root)->transform();
    engine.tweens().Move(t, {float(i), 5, 0}, kLong).SetEase(Ease::OutQuad);
  }
  Measure(state, engine.tweens());
}
BENCHMARK(BM_MoveTweensUnderParent);

void BM_ValueTweens(benchmark::State& state) {
  Engine engine;
  std::vector<Color> colors(kTweens);
  for (Color& c : colors)
    engine.tweens().Value<Color>(&c, [&c] { return c; }, [&c](Color v) { c = v; }, Color::Clear(), kLong)
        .SetEase(Ease::InOutSine);
  Measure(state, engine.tweens());
  benchmark::DoNotOptimize(colors.data());
}
BENCHMARK(BM_ValueTweens);

// 250 sequences of four moves each: the sequence walk on top of the leaf tweens.
void BM_SequenceTweens(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < kTweens / 4; ++i) {
    Transform& t = engine.scene().CreateObject("o")->transform();
    SequenceHandle s = engine.tweens().Sequence();
    for (int k = 0; k < 4; ++k) s.Append(engine.tweens().LocalMove(t, {float(k), float(i), 0}, kLong));
  }
  Measure(state, engine.tweens());
}
BENCHMARK(BM_SequenceTweens);

}  // namespace
}  // namespace rp
