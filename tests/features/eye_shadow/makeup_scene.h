#pragma once
// MakeupScene: the makeup tests' world. The tool world over the shipped resources playing
// story level four, with every family its character uses, a feedback outlet that records,
// and recorders on the channels the makeup tools talk on. Ava's face is built from her
// shipped template without her controller, so nothing starts by itself; picks are taken
// from the level's own option lists. A test paints by setting the live pass's progress:
// with no finger down the brush checks it on its next physics step. Header-only.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/register_common_components.h"
#include "core/character/register_character_components.h"
#include "core/data/data_option_char.h"
#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "features/acne/acne_family.h"
#include "support/recording_feedback.h"
#include "features/eye_shadow/eye_shadow_family.h"
#include "features/eyes/eyes_family.h"
#include "features/face_makeup/face_makeup_family.h"
#include "features/masks/erase_progress.h"
#include "features/masks/masks_family.h"
#include "features/masks/paint_tool.h"
#include "features/masks/scratch_card_custom.h"
#include "support/tool_world.h"

namespace rp::test {

struct MakeupScene : ToolWorld {
  static constexpr int kLevel = 4;
  static constexpr const char* kCharacter = "Characters/Girl04";

  MakeupScene() {
    RegisterCommonComponents(registry());
    RegisterCharacterComponents(registry());
    AddFamily<MasksFamily>();
    AddFamily<EyesFamily>();
    AddFamily<AcneFamily>();  // its pulsing hints
    AddFamily<EyeShadowFamily>();
    AddFamily<FaceMakeupFamily>();
    GameFlowHooks::Of(engine).story().SetLevelStory(kLevel);
    FeedbackHook::Set(engine, feedback);
    RxManager::ActiveTool().Subscribe([this](const TypeOfAction& k) { arrivals.push_back(k); });
    RxManager::ViewCameraByTypeTool().Subscribe([this](const TypeOfAction& k) { framings.push_back(k); });
    RxManager::DoneActionMakeUp().Subscribe([this](const bool&) { ++actionsDone; });
    RxManager::DoneBrush().Subscribe([this](const TypeOfAction& k) { brushesDone.push_back(k); });
    RxManager::ActiveOptionFinal().Subscribe([this](const TypeOfAction& k) { finalPicks.push_back(k); });
    Tick();
  }

  // Ava's face: her template without the character controller.
  GameObject* BuildFace() {
    std::string error;
    std::optional<nlohmann::json> tree = engine.resources().LoadJson(kCharacter, error);
    if (!tree) return nullptr;
    (*tree)["components"] = nlohmann::json::array();
    face = Instantiate(engine, *Template::FromJson(*tree, kCharacter));
    Tick();
    return face;
  }

  // Pick `id` of the level's list of `kind`, stamped as the option list stamps it.
  DataPick Pick(TypeOfAction kind, int id) {
    auto options = engine.resources().Load<DataOptionChar>(DataPaths::OptionChar(kLevel));
    DataPick pick = options->Get(kind)->_data[size_t(id)];
    pick.SetData(id, kind);
    return pick;
  }
  void Choose(TypeOfAction kind, int id) { RxManager::ChooseOption().Publish(Pick(kind, id)); }
  void Wear(TypeOfAction kind, int id) { RxManager::ChooseOptionFinal().Publish(Pick(kind, id)); }

  ScratchCardCustom& surface() { return *ScratchCardCustom::Instance(); }
  // The brush that can paint now (reacting, its pass live), or null.
  PaintTool* Ready() {
    ScratchCardCustom* s = ScratchCardCustom::Instance();
    if (!s || s->initializing() || !s->spriteTarget) return nullptr;
    for (PaintTool* b : engine.scene().FindObjectsOfType<PaintTool>())
      if (b->enable && &b->gameObject() == s->followTrans.get()) return b;
    return nullptr;
  }
  // Ticks until a brush is ready (true) or `seconds` pass.
  bool WaitReady(float seconds = 6) {
    for (int i = 0; i < int(seconds / kFrame) && !Ready(); ++i) Tick();
    return Ready() != nullptr;
  }
  // The live pass reaches `restored`; the brush sees it on its next physics steps.
  void Paint(float restored = 0.65f) {
    surface().eraseProgress->currentProgress = 1 - restored;
    Tick(3);
  }

  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  std::vector<TypeOfAction> arrivals, framings, brushesDone, finalPicks;
  int actionsDone = 0;
  GameObject* face = nullptr;
};

}  // namespace rp::test
