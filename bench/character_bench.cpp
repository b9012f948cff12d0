// Creating a level character with 60 face features: instantiating its template and the
// character's own start (loading the level's option lists, placing the container), against
// instantiating the same tree without the character component: the ratio is the cost of
// the character's start on top of the template.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "core/character/register_character_components.h"
#include "core/flow/i_story_levels.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "core/tools/tool_families.h"
#include "fixtures/character/fake_family.h"

namespace rp {
namespace {

constexpr int kFeatures = 60;
constexpr int kGroups = 6;  // face parts of ten features each
constexpr std::array<const char*, 7> kFinishedBy = {"StickAcne", "FoamCleanser", "Razor", "EyeMask",
                                                    "Scissors", "Shower", "Glasses"};

nlohmann::json CharacterTree(bool withController) {
  nlohmann::json face = {{"name", "Face"}, {"children", nlohmann::json::array()}};
  for (int g = 0; g < kGroups; ++g) {
    nlohmann::json part = {{"name", "Part" + std::to_string(g)}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < kFeatures / kGroups; ++i) {
      const int n = g * (kFeatures / kGroups) + i;
      part["children"].push_back({{"name", "F" + std::to_string(n)},
                                  {"active", n % 4 != 0},  // a quarter wait hidden for their step
                                  {"components",
                                   {{{"type", "FakeFeature"},
                                     {"finishedBy", {kFinishedBy[size_t(n) % kFinishedBy.size()]}}}}}});
    }
    face["children"].push_back(part);
  }
  nlohmann::json container = {{"name", "Container"}, {"children", {{{"name", "PosTalk"}}, face}}};
  nlohmann::json root = {{"name", "Character"}, {"children", {container}}};
  if (withController)
    root["components"] = {{{"type", "CharacterController"},
                           {"stepsMakeUp", "SO_DATA/1/StepsMakeUp"},
                           {"container", "Container"},
                           {"posTalk", "Container/PosTalk"}}};
  return root;
}

void Run(benchmark::State& state, bool withController) {
  EngineConfig config;
  // The tests' character fixture, next to the built-in resources folder.
  config.resourcesDir = RP_RESOURCES_DIR "/../tests/fixtures/character";
  Engine engine(config);
  ComponentRegistry& registry = engine.Service<ComponentRegistry>();
  RegisterCharacterComponents(registry);
  ToolFamilies::Of(engine).Add(std::make_unique<test::FakeFamily>(), registry);
  engine.prefs().SetInt(IStoryLevels::kKeyLevelStory, 1);
  auto tmpl = Template::FromJson(CharacterTree(withController), "Characters/Bench.json");
  for (auto _ : state) {
    GameObject* character = Instantiate(engine, *tmpl);
    benchmark::DoNotOptimize(character);
    state.PauseTiming();
    // Gone before its restore runs at the end of the frame, so only the creation is measured.
    engine.scene().DestroyImmediate(character);
    engine.Tick(1.f / 60);
    state.ResumeTiming();
  }
}

void BM_CreateCharacter(benchmark::State& state) { Run(state, true); }
void BM_InstantiateTreeOnly(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_CreateCharacter)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InstantiateTreeOnly)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rp
