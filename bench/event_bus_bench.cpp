// Cost of one publish on the event bus, by number of listeners: a bare Subject against the
// same publish through RxManager's accessor (current engine, then its channel table).
#include <benchmark/benchmark.h>

#include "core/events/rx_manager.h"
#include "engine/engine.h"
#include "engine/scene.h"

namespace rp {
namespace {

struct Listener : Component {};

// `count` listener components, each counting what it receives on `channel`.
void Subscribe(Engine& engine, Subject<TypeOfAction>& channel, int count, int64_t& received) {
  for (int i = 0; i < count; ++i) {
    auto* l = engine.scene().CreateObject("Listener")->AddComponent<Listener>();
    channel.Subscribe(*l, [&received](const TypeOfAction& kind) {
      if (kind == TypeOfAction::Lip) ++received;
    });
  }
}

void BM_SubjectPublish(benchmark::State& state) {
  Engine engine;
  Subject<TypeOfAction> channel;
  int64_t received = 0;
  Subscribe(engine, channel, int(state.range(0)), received);
  for (auto _ : state) channel.Publish(TypeOfAction::Lip);
  benchmark::DoNotOptimize(received);
  state.SetItemsProcessed(received);
}
BENCHMARK(BM_SubjectPublish)->Arg(1)->Arg(10)->Arg(100);

void BM_RxManagerPublish(benchmark::State& state) {
  Engine engine;
  int64_t received = 0;
  Subscribe(engine, RxManager::ActiveTool(), int(state.range(0)), received);
  for (auto _ : state) RxManager::ActiveTool().Publish(TypeOfAction::Lip);
  benchmark::DoNotOptimize(received);
  state.SetItemsProcessed(received);
}
BENCHMARK(BM_RxManagerPublish)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
}  // namespace rp
