// Instantiating a 60-object template (two simple components on each object, one of them
// holding a reference inside the template) and destroying it again, against building the
// same objects by hand: the ratio is the cost of reading the template.
#include <benchmark/benchmark.h>

#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace rp {
namespace {

struct Spin : Component {
  float speed = 0;
  Vec3 axis{0, 0, 1};
  Color tint;
};

struct Follow : Component {
  Ref<GameObject> target;
  int order = 0;
};

// The root, six groups and 53 leaves: 60 objects, 106 components.
constexpr int kGroups = 6;
constexpr int kObjects = 60;
// The last group is one leaf short: 5 * 9 + 8 = 53 leaves, and with the root and the six groups
// that makes 60. kObjects is written out by hand, so a change here or to kGroups must be carried
// over to it.
int LeavesIn(int group) { return group == kGroups - 1 ? 8 : 9; }

// Nests the root, groups and leaves as JSON under "children". BM_BuildByHand repeats the same
// names, positions and values, so the two must change together or the ratio compares different
// trees.
nlohmann::json MakeTree() {
  nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
  for (int g = 0; g < kGroups; ++g) {
    nlohmann::json group = {{"name", "G" + std::to_string(g)}, {"position", {g, 0, 0}}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < LeavesIn(g); ++i)
      group["children"].push_back({{"name", "L" + std::to_string(i)},
                                   {"position", {0, i * 0.5, 0}},
                                   {"components",
                                    {{{"type", "Spin"}, {"speed", 1.5 + i}, {"axis", {0, 0, 1}}, {"tint", "#FFCC88"}},
                                     {{"type", "Follow"}, {"target", "G" + std::to_string(g)}, {"order", i}}}}});
    root["children"].push_back(group);
  }
  return root;
}

// The names given here are the "type" values MakeTree writes, and the fields read are its keys.
// BM_BuildByHand needs none of this because it adds the components by their C++ type.
void Register(Engine& engine) {
  auto& registry = engine.Service<ComponentRegistry>();
  registry.Add<Spin>("Spin", [](Spin& s, FieldReader& r) {
    r.Read("speed", s.speed);
    r.Read("axis", s.axis);
    r.Read("tint", s.tint);
  });
  registry.Add<Follow>("Follow", [](Follow& f, FieldReader& r) {
    r.Object("target", f.target);
    r.Read("order", f.order);
  });
}

void BM_InstantiateTemplate(benchmark::State& state) {
  Engine engine;
  Register(engine);
  // Made once, ahead of the loop, so neither building the JSON nor turning it into a template is
  // part of the time.
  auto tmpl = Template::FromJson(MakeTree(), "bench/tree.json");
  for (auto _ : state) {
    GameObject* root = Instantiate(engine, *tmpl);
    benchmark::DoNotOptimize(root);
    // Teardown is inside the timed loop here and in BM_BuildByHand, so it counts in both figures.
    engine.scene().Destroy(root);
    engine.scene().FlushDestroyed();
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_InstantiateTemplate)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_BuildByHand(benchmark::State& state) {
  Engine engine;
  for (auto _ : state) {
    Scene& scene = engine.scene();
    scene.BeginBatch();
    GameObject* root = scene.CreateObject("Root");
    for (int g = 0; g < kGroups; ++g) {
      GameObject* group = scene.CreateObject("G" + std::to_string(g), &root->transform());
      group->transform().SetLocalPosition({float(g), 0, 0});
      for (int i = 0; i < LeavesIn(g); ++i) {
        GameObject* leaf = scene.CreateObject("L" + std::to_string(i), &group->transform());
        leaf->transform().SetLocalPosition({0, i * 0.5f, 0});
        auto* spin = leaf->AddComponent<Spin>();
        // axis is not set: its default {0, 0, 1} is what the template gives it.
        spin->speed = 1.5f + i;
        Color::FromHex("#FFCC88", &spin->tint);
        auto* follow = leaf->AddComponent<Follow>();
        // The group is at hand as a pointer; the template gives only its name, such as "G2".
        follow->target = group;
        follow->order = i;
      }
    }
    scene.EndBatch();
    benchmark::DoNotOptimize(root);
    scene.Destroy(root);
    scene.FlushDestroyed();
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_BuildByHand)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rp
