#pragma once
// BrowsScene: the brow, lash, mascara and shaving tests' world: the tool world over the shipped
// resources, playing story level 3 (whose colours, position tables and option lists the
// features and tools read), with the families those tools need, a feedback outlet that
// records, and recorders on the channels they talk on. BuildFace instantiates the face of
// the level's character (the shipped template's art, without its controller) at the origin.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/register_common_components.h"
#include "core/character/register_character_components.h"
#include "core/data/data_option_char.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "features/acne/acne_family.h"
#include "features/brows_lashes/brows_lashes_family.h"
#include "features/eyes/eyes_family.h"
#include "features/masks/erase_progress.h"
#include "features/masks/masks_family.h"
#include "features/masks/scratch_card_custom.h"
#include "features/shaving/shaving_family.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp::test {

struct BrowsScene : ToolWorld {
  static constexpr int kLevel = 3;
  static constexpr const char* kCharacter = "Characters/Girl03";

  BrowsScene() : ToolWorld({"", false, true}) {
    RegisterCommonComponents(registry());
    RegisterCharacterComponents(registry());
    AddFamily<MasksFamily>();
    AddFamily<EyesFamily>();
    AddFamily<AcneFamily>();  // the hints pulse
    AddFamily<BrowsLashesFamily>();
    AddFamily<ShavingFamily>();
    GameFlowHooks::Of(engine).story().SetLevelStory(kLevel);
    FeedbackHook::Set(engine, feedback);
    RxManager::ActiveTool().Subscribe([this](const TypeOfAction& k) { arrivals.push_back(k); });
    RxManager::ViewCameraByTypeTool().Subscribe([this](const TypeOfAction& k) { framings.push_back(k); });
    RxManager::ViewCameraByTypeZoom().Subscribe([this](const TypeZoom& z) { zooms.push_back(z); });
    RxManager::DoneActionMakeUp().Subscribe([this](const bool&) { ++actionsDone; });
    RxManager::DoneBrush().Subscribe([this](const TypeOfAction& k) { brushesDone.push_back(k); });
    RxManager::ActiveOptionFinal().Subscribe([this](const TypeOfAction& k) { finalPicks.push_back(k); });
    RxManager::ActiveEyeFollow().Subscribe([this](const Ref<GameObject>& t) { followed.push_back(t); });
    Tick();
  }

  // The level character's face: the art of the shipped template, its references made
  // relative to the art itself, placed at the origin.
  GameObject* BuildFace() {
    std::string error;
    auto character = engine.resources().LoadJson(kCharacter, error);
    nlohmann::json art = (*character)["children"][0]["children"][0];
    art["position"] = {0, 0, 0};
    std::string text = art.dump();
    for (size_t at = text.find("Container/Art/"); at != std::string::npos; at = text.find("Container/Art/", at))
      text.erase(at, std::string("Container/Art/").size());
    face = Instantiate(engine, *Template::FromJson(nlohmann::json::parse(text), "Girl03 face"));
    return face;
  }
  GameObject* Part(const std::string& path) const { return face->FindChild(path); }

  // Pick `id` of the level's option list of `kind`, stamped as the list does.
  DataPick Pick(TypeOfAction kind, int id) {
    auto options = engine.resources().Load<DataOptionChar>("SO_DATA/3/DataOptionChar");
    auto list = options->Get(kind);
    list->SetData();
    return list->_data[size_t(id)];
  }
  void ChoosePick(TypeOfAction kind, int id) { RxManager::ChooseOption().Publish(Pick(kind, id)); }

  ScratchCardCustom& surface() { return *ScratchCardCustom::Instance(); }
  // Sets the pass's meter: `share` of the layer done in the pass's own direction.
  void SetDone(float share) {
    surface().eraseProgress->currentProgress = surface().mode == ScratchMode::Restore ? 1 - share : share;
  }
  // The pass cleared (or painted) completely: the meter says so and measures no more.
  void Complete() {
    SetDone(1);
    surface().eraseProgress->isCompleted = true;
  }
  // A finger down away from every tool and feature, then lifted: the physics steps after
  // the lift see no finger.
  void Press() {
    Down({4.8f, -8.5f});
    Tick(2);
  }
  void Lift() {
    engine.input().Inject({PointerEvent::Type::Up, engine.input().mousePosition()});
    Tick(3);
  }
  // Takes the tool at its own point and carries it to `to` in small steps, then holds.
  void Drag(GameObject& tool, Vec2 to, float step = 0.05f) {
    const Vec2 from = tool.transform().position().xy();
    Down(from);
    Tick();
    const int n = std::max(1, int(Vec2::Distance(from, to) / step));
    for (int i = 1; i <= n; ++i) {
      MoveTo(Vec2::Lerp(from, to, float(i) / float(n)));
      Tick();
    }
    Tick(3);
  }

  template <class T>
  T* Find() {
    return engine.scene().FindObjectOfType<T>();
  }

  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  GameObject* face = nullptr;
  std::vector<TypeOfAction> arrivals, framings, brushesDone, finalPicks;
  std::vector<TypeZoom> zooms;
  std::vector<Ref<GameObject>> followed;
  int actionsDone = 0;
};

}  // namespace rp::test
