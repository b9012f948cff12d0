// Saving the makeover progress of 50 levels: the text the game writes (serialise + store
// in the preferences), against a general JSON writer building the same text, and reading it
// back. Each runs 10 repetitions; compare the medians.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/save/save_progress_make_up.h"
#include "core/sequencer/game_manager.h"
#include "engine/engine.h"
#include "engine/prefs.h"

namespace rp {
namespace {

constexpr int kLevels = 50;

// Records that look played: varied numbers, so no field is a trivial 0.
DataSaveProgress PlayedRecords() {
  DataSaveProgress root = DataSaveProgress::NewRecords(kLevels);
  for (int i = 0; i < kLevels; ++i) {
    DataIdSaveMakeUp& r = root.dataSaveProgress[size_t(i)];
    r = {i % 3 == 0, i % 4, (i * 37) % 101, i % 7, i % 5, i % 9, i % 4, i % 6, i % 8, i % 10, i % 11, i % 3, i % 12, i % 5, i % 6, i % 4};
  }
  return root;
}

void BM_SaveProgress(benchmark::State& state) {
  Engine engine;
  engine.scene().CreateObject("GameManager")->AddComponent<GameManager>()->ListCharacter.resize(kLevels);
  SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  save->dataProgress = PlayedRecords();
  for (auto _ : state) {
    save->Save();
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(engine.prefs().GetString(SaveProgressMakeUp::kKeyData).size()) + " bytes");
}
BENCHMARK(BM_SaveProgress)->Repetitions(10)->ReportAggregatesOnly(true);

// The same text through an ordered JSON tree: the reference for the hand-built writer.
void BM_SaveProgressThroughJsonTree(benchmark::State& state) {
  Prefs prefs("");
  const DataSaveProgress records = PlayedRecords();
  for (auto _ : state) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const DataIdSaveMakeUp& r : records.dataSaveProgress) {
      list.push_back({{"replay", r.replay},           {"cntDoneStep", r.cntDoneStep}, {"progress", r.progress},
                      {"idEyeShadow", r.idEyeShadow}, {"idEyeLiner", r.idEyeLiner},   {"idEyebrow", r.idEyebrow},
                      {"idMascara", r.idMascara},     {"idLen", r.idLen},             {"idFaceblush", r.idFaceblush},
                      {"idLip", r.idLip},             {"idHair", r.idHair},           {"idShirt", r.idShirt},
                      {"idHeadAccessory", r.idHeadAccessory}, {"idEarring", r.idEarring}, {"idNecklace", r.idNecklace},
                      {"idEyeLash", r.idEyeLash}});
    }
    nlohmann::ordered_json root = {{"dataSaveProgress", std::move(list)}};
    prefs.SetString(SaveProgressMakeUp::kKeyData, root.dump());
    benchmark::ClobberMemory();
  }
  if (prefs.GetString(SaveProgressMakeUp::kKeyData) != records.ToJson()) state.SkipWithError("the two writers disagree");
}
BENCHMARK(BM_SaveProgressThroughJsonTree)->Repetitions(10)->ReportAggregatesOnly(true);

void BM_LoadProgress(benchmark::State& state) {
  const std::string text = PlayedRecords().ToJson();
  for (auto _ : state) {
    auto parsed = DataSaveProgress::Parse(text);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_LoadProgress)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace rp
