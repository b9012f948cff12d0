#pragma once
// The acne tests' world: the tool world over the shipped resources with the acne family, a
// feedback outlet that records, and recorders on the channels the acne family talks on.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "engine/template.h"
#include "features/acne/acne_family.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp::test {

struct AcneScene : ToolWorld {
  // With `draws` the engine has a renderer, for tests that look at frames.
  explicit AcneScene(bool draws = false) : ToolWorld({"", draws, true}) {
    AddFamily<AcneFamily>();
    FeedbackHook::Set(engine, feedback);
    RxManager::ActiveTool().Subscribe([this](const TypeOfAction& k) { arrivals.push_back(k); });
    RxManager::ViewCameraByTypeTool().Subscribe([this](const TypeOfAction& k) { framings.push_back(k); });
    RxManager::DoneActionMakeUp().Subscribe([this](const bool&) { ++actionsDone; });
    RxManager::DoneBrush().Subscribe([this](const TypeOfAction& k) { brushesDone.push_back(k); });
    RxManager::ActiveEyeFollow().Subscribe([this](const Ref<GameObject>& t) { followed.push_back(t); });
    RxManager::NewAcnePeekMask().Subscribe([this](const Vec3& p) { peelPoints.push_back(p); });
    Tick();
  }

  // Builds an in-memory template (nested shipped templates allowed) at the origin.
  GameObject* Build(const char* json, const char* name = "test face") {
    return Instantiate(engine, *Template::FromJson(nlohmann::json::parse(json), name));
  }
  GameObject* Build(const std::string& path) { return Instantiate(engine, path); }

  // Takes the tool at its tip and puts the tip on `to` in one jump (so it meets nothing on
  // the way), then holds still for a few frames so the physics step sees the contact.
  void PutTipOn(GameObject& tool, Vec2 to) {
    const Vec2 at = tool.transform().position().xy();
    Down(at);
    Tick();
    MoveTo(to);
    Tick(4);
  }
  // Lifts the finger where it is; the frames after cover a physics step with no finger.
  void Lift() {
    engine.input().Inject({PointerEvent::Type::Up, engine.input().mousePosition()});
    Tick(3);
  }

  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  std::vector<TypeOfAction> arrivals, framings, brushesDone;
  std::vector<Ref<GameObject>> followed;
  std::vector<Vec3> peelPoints;
  int actionsDone = 0;
};

}  // namespace rp::test
