#pragma once
// A headless makeover screen for the UI tests: an engine whose resources are the game's
// templates and sprites plus the level data of tests/ui/fixtures, a 540x960 screen under a
// 1080x1920 canvas, the game's UI components registered, and two story levels on record.
// Taps go through the real pointer path: injected presses at a button's screen centre.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "audio/install_audio.h"
#include "common/smart_pool.h"
#include "core/events/rx_manager.h"
#include "core/sequencer/game_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "ui/register_ui_game_components.h"
#include "ui/screens/i_ui_panels.h"
#include "ui/screens/ui_panels_hook.h"

namespace rp::test {

// A resources folder made of links: the game's Templates and Sprites, the fixture SO_DATA.
// Made once per test program and removed (the links only) when it ends.
inline std::string UiResourcesRoot() {
  namespace fs = std::filesystem;
  struct LinkedRoot {
    fs::path dir = fs::temp_directory_path() / ("rp_ui_resources_" + std::to_string(::getpid()));
    LinkedRoot() {
      std::error_code ec;
      fs::remove_all(dir, ec);
      fs::create_directories(dir);
      fs::create_directory_symlink(fs::path(RP_RESOURCES_DIR) / "Templates", dir / "Templates");
      fs::create_directory_symlink(fs::path(RP_RESOURCES_DIR) / "Sprites", dir / "Sprites");
      fs::create_directory_symlink(fs::path(RP_TESTS_DIR) / "ui" / "fixtures" / "SO_DATA", dir / "SO_DATA");
    }
    ~LinkedRoot() {
      std::error_code ec;
      fs::remove_all(dir, ec);  // removes the links, never what they point at
    }
  };
  static const LinkedRoot root;
  return root.dir.string();
}

// Notes every panel switch asked of the screen manager.
struct PanelsRecorder : IUiPanels {
  std::vector<std::string> calls;
  void AcitveQuitPanel(bool on) override { calls.push_back(std::string("quit ") + (on ? "on" : "off")); }
  void ActiveSetttingPanel(bool on) override { calls.push_back(std::string("settings ") + (on ? "on" : "off")); }
  void ActiveCoinPanel(bool on) override { calls.push_back(std::string("coins ") + (on ? "on" : "off")); }
};

class UiScene : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  static EngineConfig Config(bool renderer = false) {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.createRenderer = renderer;
    cfg.windowSize = {540, 960};
    cfg.resourcesDir = UiResourcesRoot();
    return cfg;
  }

  explicit UiScene(bool renderer = false) : engine(Config(renderer)) {
    RegisterUiGameComponents(engine.Service<ComponentRegistry>());
    RegisterAudioGameComponents(engine.Service<ComponentRegistry>());  // the texts' TMProLocalized
    engine.scene().CreateObject("GameManager")->AddComponent<GameManager>()->ListCharacter.resize(2);
    GameObject* canvasObject = engine.scene().CreateObject("Canvas");
    canvasObject->layer = 5;
    canvasObject->AddComponent<CanvasScaler>();
    canvas = canvasObject->AddComponent<Canvas>();
    UiPanelsHook::Set(engine, panels);
  }

  // Builds a template of resources/Templates/UI under the canvas.
  GameObject* Open(const std::string& name) {
    GameObject* go = Instantiate(engine, "Templates/UI/" + name, &canvas->transform());
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  // Ticks frames of 1/60 s until `seconds` of game time have passed.
  void Wait(float seconds) {
    const int frames = int(std::ceil(seconds / kDt - 1e-3f));
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }
  // Where an element is on screen (pixels), after layout.
  Vec2 ScreenCenter(GameObject& go) {
    canvas->UpdateLayout();
    return RectTransform::Of(go).screenRect().Center();
  }
  // A finger lands on the object's centre and lifts there.
  void Tap(GameObject& go) {
    const Vec2 at = ScreenCenter(go);
    engine.input().Inject({PointerEvent::Type::Down, at});
    engine.input().Inject({PointerEvent::Type::Up, at});
    engine.Tick(kDt);
    engine.Tick(kDt);
  }
  void Tap(Component& c) { Tap(c.gameObject()); }
  // The object at a child path of `root`; fails the test when missing.
  static GameObject& Child(GameObject& root, const std::string& path) {
    GameObject* go = root.FindChild(path);
    if (!go) ADD_FAILURE() << "no child " << path;
    return go ? *go : root;
  }
  // Whether the element lies inside the screen.
  bool OnScreen(GameObject& go) {
    canvas->UpdateLayout();
    const Rect r = RectTransform::Of(go).screenRect();
    return r.x >= 0 && r.y >= 0 && r.x + r.w <= 540.5f && r.y + r.h <= 960.5f;
  }

  Engine engine;
  Canvas* canvas = nullptr;
  std::shared_ptr<PanelsRecorder> panels = std::make_shared<PanelsRecorder>();
};

}  // namespace rp::test
