#pragma once
// The hair and outfit tests' world: the tool world over the shipped resources, playing
// story level 5 (whose option lists, band list and position tables the features read),
// with the acne, accessories and hair families, a feedback outlet that records, and
// recorders on the channels these families talk on.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/data_option_char.h"
#include "core/data/data_paths.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/i_story_levels.h"
#include "engine/prefs.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "features/accessories/accessories_family.h"
#include "features/acne/acne_family.h"
#include "features/hair/hair_family.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp::test {

struct HairScene : ToolWorld {
  static constexpr int kLevel = 5;

  HairScene() : ToolWorld({"", false, true}) {
    engine.prefs().SetInt(IStoryLevels::kKeyLevelStory, kLevel);
    AddFamily<AcneFamily>();
    AddFamily<AccessoriesFamily>();
    AddFamily<HairFamily>();
    FeedbackHook::Set(engine, feedback);
    RxManager::ActiveTool().Subscribe([this](const TypeOfAction& k) { arrivals.push_back(k); });
    RxManager::ViewCameraByTypeTool().Subscribe([this](const TypeOfAction& k) { framings.push_back(k); });
    RxManager::DoneActionMakeUp().Subscribe([this](const bool&) { ++actionsDone; });
    RxManager::DoneBrush().Subscribe([this](const TypeOfAction& k) { brushesDone.push_back(k); });
    RxManager::ActiveEyeFollow().Subscribe([this](const Ref<GameObject>& t) { followed.push_back(t); });
    Tick();
  }

  // Builds an in-memory template (nested shipped templates allowed) at the origin.
  GameObject* Build(const char* json, const char* name = "test face") {
    return Instantiate(engine, *Template::FromJson(nlohmann::json::parse(json), name));
  }
  GameObject* Build(const std::string& path) { return Instantiate(engine, path); }

  // Pick `id` of the level's list of `kind`, stamped as the option list stamps it.
  DataPick Pick(TypeOfAction kind, int id) {
    std::shared_ptr<DataOptionChar> options = engine.resources().Load<DataOptionChar>(DataPaths::OptionChar(kLevel));
    DataPick pick = options->Get(kind)->_data.at(size_t(id));
    pick.SetData(id, kind);
    return pick;
  }
  // Wears a pick, as a tap on the option list does.
  void Wear(TypeOfAction kind, int id) { RxManager::ChooseOptionFinal().Publish(Pick(kind, id)); }

  // Takes a tool where it is and puts its tip on `to` in one jump, then holds still for a
  // few frames so the physics step sees the contact.
  void PutTipOn(GameObject& tool, Vec2 to) {
    Down(tool.transform().position().xy());
    Tick();
    MoveTo(to);
    Tick(4);
  }
  void Lift() {
    engine.input().Inject({PointerEvent::Type::Up, engine.input().mousePosition()});
    Tick(3);
  }

  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  std::vector<TypeOfAction> arrivals, framings, brushesDone;
  std::vector<Ref<GameObject>> followed;
  int actionsDone = 0;
};

}  // namespace rp::test
