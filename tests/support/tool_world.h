#pragma once
// ToolWorld: the world every tool test plays in. A headless portrait engine of 1080x1920
// pixels, a main camera at (0, 0, -10) with orthographic size 9.6 (so the view spans
// x -5.4..5.4, y -9.6..9.6), the camera limits every tool reads set to that view as the
// camera handle measures them and, unless asked otherwise, a tool box whose tools appear at
// (7, -6) and fly to the tool-enable point (0, -3.84). Families are added with AddFamily;
// pointer helpers take world points. Header-only.
#include <cmath>
#include <memory>
#include <string>

#include "core/character/camera_handle.h"
#include "core/tools/register_tool_components.h"
#include "core/tools/tool_box_manager.h"
#include "core/tools/tool_families.h"
#include "core/tools/tool_family.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/render/camera.h"
#include "engine/scene.h"

namespace rp::test {

struct ToolWorldOptions {
  std::string resourcesDir;  // empty: the shipped resources
  bool draws = false;        // give the engine a renderer, for tests that look at frames
  bool toolBox = true;       // place the tool box (tests that instantiate their own say no)
};

class ToolWorld {
 public:
  using Options = ToolWorldOptions;
  static constexpr float kFrame = 1 / 60.f;
  static constexpr Vec2 kArrival{0, -3.84f};  // where tools fly in to

  static EngineConfig Config(const Options& options) {
    EngineConfig config;
    config.windowSize = {1080, 1920};
    config.createRenderer = options.draws;
    if (!options.resourcesDir.empty()) config.resourcesDir = options.resourcesDir;
    return config;
  }

  explicit ToolWorld(Options options = {}) : engine(Config(options)) {
    RegisterToolComponents(registry());
    GameObject* cam = engine.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;
    MeasureLimits();
    if (!options.toolBox) return;
    GameObject* spawn = engine.scene().CreateObject("SpawnPoint");
    spawn->transform().SetPosition({7, -6, 3});
    box = engine.scene().CreateObject("ToolBox")->AddComponent<ToolBoxManager>();
    box->posSpawnToolMakeUp = Ref<GameObject>(spawn);
  }

  ComponentRegistry& registry() { return engine.Service<ComponentRegistry>(); }

  // Adds family F (and its component types) to the engine.
  template <class F>
  void AddFamily() {
    AddFamily(std::make_unique<F>());
  }
  void AddFamily(std::unique_ptr<ToolFamily> family) { ToolFamilies::Of(engine).Add(std::move(family), registry()); }

  // Sets the tools' camera limits to what the main camera shows now.
  void MeasureLimits() {
    CameraHandle::Statics& s = CameraHandle::StaticsOf(engine);
    s.limitY = camera->orthographicSize;
    s.limitX = camera->orthographicSize * camera->aspect();
    s.posCamera = camera->transform().position().xy();
  }

  // The screen pixel showing a world point.
  Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreenPoint({world, 0}).xy(); }
  // Finger 0 lands, moves or lifts at a world point (applied on the next frame).
  void Down(Vec2 world) { engine.input().Inject({PointerEvent::Type::Down, ScreenOf(world)}); }
  void MoveTo(Vec2 world) { engine.input().Inject({PointerEvent::Type::Move, ScreenOf(world)}); }
  void Up(Vec2 world) { engine.input().Inject({PointerEvent::Type::Up, ScreenOf(world)}); }

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
  }
  // Enough frames to cover `seconds` of game time.
  void TickSeconds(float seconds) { Tick(int(std::ceil(seconds / kFrame - 1e-3f))); }

  Engine engine;
  Camera* camera = nullptr;
  ToolBoxManager* box = nullptr;  // null when placed without one
};

}  // namespace rp::test
