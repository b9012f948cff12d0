#pragma once
// The acne tests' world: a headless 1080x1920 engine over the shipped resources, the camera
// at (0, 0, -10) with size 9.6 (view x -5.4..5.4, y -9.6..9.6) and the tool limits set to
// it, the tool box with the shipped acne templates (tools appear at (7, -6) and fly to the
// tool-enable point (0, -3.84)), a feedback outlet that records, and recorders on the
// channels the acne family talks on. Fingers take world points.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/character/camera_handle.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/i_feedback.h"
#include "core/tools/register_tool_components.h"
#include "core/tools/tool_box_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "features/acne/register_acne_components.h"

namespace rp::test {

// Every sound, loop and tap asked for, in order.
struct RecordingFeedback : IFeedback {
  void PlaySoundEffect(const std::string& _name) override { sounds.push_back(_name); }
  void VibrationLight() override { ++vibrations; }
  void PlayLoopSound(const std::string& _name) override {
    loops.push_back("start " + _name);
    looping = true;
  }
  void StopLoopSound(const std::string& _name) override {
    loops.push_back("stop " + _name);
    looping = false;
  }
  int Count(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == sound;
    return n;
  }
  std::vector<std::string> sounds;
  std::vector<std::string> loops;
  bool looping = false;
  int vibrations = 0;
};

struct AcneScene {
  static constexpr float kFrame = 1 / 60.f;
  static constexpr Vec2 kArrival{0, -3.84f};  // where tools fly in to

  static EngineConfig Config(bool draws) {
    EngineConfig config;
    config.windowSize = {1080, 1920};
    config.createRenderer = draws;
    return config;
  }

  // With `draws` the engine has a renderer, for tests that look at frames.
  explicit AcneScene(bool draws = false) : engine(Config(draws)) {
    ComponentRegistry& registry = engine.Service<ComponentRegistry>();
    RegisterToolComponents(registry);
    RegisterAcneComponents(registry);
    FeedbackHook::Set(engine, feedback);

    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    CameraHandle::Statics& limits = CameraHandle::StaticsOf(engine);
    limits.limitY = 9.6f;
    limits.limitX = 9.6f * camera->aspect();
    limits.posCamera = {0, 0};

    GameObject* boxObject = engine.scene().CreateObject("ToolBox");
    GameObject* spawn = engine.scene().CreateObject("SpawnPoint");
    spawn->transform().SetPosition({7, -6, 3});
    box = boxObject->AddComponent<ToolBoxManager>();
    box->posSpawnToolMakeUp = Ref<GameObject>(spawn);
    Resources& res = engine.resources();
    box->acneStickPrefab = res.Load<Template>("Templates/Tools/AcneStick");
    box->acneStickEndPrefab = res.Load<Template>("Templates/Tools/AcneStickEnd");
    box->acnePeek = res.Load<Template>("Templates/Tools/BrushAcnePeek");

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

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  void TickSeconds(float seconds) { Tick(int(std::ceil(seconds / kFrame - 1e-3f))); }

  Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreenPoint({world, 0}).xy(); }
  void Down(Vec2 world) { engine.input().Inject({PointerEvent::Type::Down, ScreenOf(world)}); }
  void MoveTo(Vec2 world) { engine.input().Inject({PointerEvent::Type::Move, ScreenOf(world)}); }
  void Up(Vec2 world) { engine.input().Inject({PointerEvent::Type::Up, ScreenOf(world)}); }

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

  Engine engine;
  Camera* camera = nullptr;
  ToolBoxManager* box = nullptr;
  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  std::vector<TypeOfAction> arrivals, framings, brushesDone;
  std::vector<Ref<GameObject>> followed;
  std::vector<Vec3> peelPoints;
  int actionsDone = 0;
};

}  // namespace rp::test
