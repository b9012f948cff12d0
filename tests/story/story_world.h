#pragma once
// A headless game for the story tests: the game's own content (story templates, interface
// templates, texts), a 540x960 screen under the screen manager's 1080x1920 UI root holding
// the story panel, the story list, the help-her panel, the transition panel and stand-in
// home and makeover panels, a main camera, two story levels whose characters are bare
// objects ("Character1", "Character2"), and the story installed as the game installs it.
// The outside parts the story calls (analytics, sound and haptics, the step-done panel)
// are recorders. Taps go through the real pointer path.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/character/back_ground_controller.h"
#include "core/character/register_character_components.h"
#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "core/save/save_progress_make_up.h"
#include "core/sequencer/game_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "story/install_story.h"
#include "story/register_story_components.h"
#include "story/story_manager.h"
#include "story/story_panel.h"
#include "ui/register_ui_game_components.h"
#include "ui/screens/transition_panel.h"
#include "ui/screens/ui_manager.h"

namespace rp::test {

// Every call the story makes on the outside parts, in order.
struct StoryCalls : IGameAnalytics, IFeedback, IStepDonePanel {
  std::vector<std::string> calls;
  int vibrations = 0;
  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    std::string s = "event " + name;
    for (const auto& [k, v] : params) s += " " + k + "=" + v;
    calls.push_back(s);
  }
  void LogCheckPointEvent(int n) override { calls.push_back("checkpoint " + std::to_string(n)); }
  void LogLevelAchieved(int, int) override {}
  void LogLevelStart(int level, int coins) override {
    calls.push_back("level_start " + std::to_string(level) + " " + std::to_string(coins));
  }
  void LogLevelComplete(int, int) override {}
  void LogLevelFail(int, int) override {}
  void PlaySoundEffect(const std::string& name) override { calls.push_back("sound " + name); }
  void VibrationLight() override { ++vibrations; }
  void LoadDataIcon() override { calls.push_back("StartGame"); }
  int Total_Money_Collect_Turn() const override { return 0; }
};

class StoryWorld : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  static EngineConfig Config() {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.windowSize = {540, 960};
    return cfg;
  }

  StoryWorld() : engine(Config()) {
    ComponentRegistry& registry = engine.Service<ComponentRegistry>();
    RegisterCharacterComponents(registry);
    RegisterUiGameComponents(registry);
    RegisterStoryComponents(registry);
    InstallStory(engine);
    GameFlowHooks& hooks = GameFlowHooks::Of(engine);
    hooks.SetAnalytics(recorder);
    hooks.SetStepDonePanel(recorder);
    FeedbackHook::Set(engine, recorder);

    GameObject* camera = engine.scene().CreateObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    auto* game = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    for (const char* name : {"Character1", "Character2"})
      game->ListCharacter.push_back(Template::FromJson({{"name", name}}, name));
    SaveProgressMakeUp::Instance();
    auto* backgrounds = engine.scene().CreateObject("Backgrounds")->AddComponent<BackGroundController>();
    backgrounds->BGGameplay = engine.scene().CreateObject("Gameplay")->AddComponent<SpriteRenderer>();
    backgrounds->BGStoryEnd = engine.scene().CreateObject("StoryEnd")->AddComponent<SpriteRenderer>();

    GameObject* root = engine.scene().CreateObject("UIRoot");
    root->layer = 5;
    root->AddComponent<CanvasScaler>();
    canvas = root->AddComponent<Canvas>();
    root->AddComponent<UIManager>();
    for (const char* name : {"HomePanel", "MakeUpPanel", "DoneStepPanel", "CoinPanel"}) Panel(name);
    storyPanel = Panel("StoryPanel");
    storyPanel->AddComponent<StoryPanel>();
    storyPanel->SetActive(false);
    Open("TransitionPanel");
  }

  // A full-screen panel of that name under the UI root.
  GameObject* Panel(const char* name) {
    GameObject* panel = engine.scene().CreateObject(name, &canvas->transform());
    panel->layer = 5;
    RectTransform& rect = RectTransform::Of(*panel);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return panel;
  }

  // Builds a template of resources/Templates/UI under the UI root.
  GameObject* Open(const std::string& name) {
    GameObject* go = Instantiate(engine, "Templates/UI/" + name, &canvas->transform());
    EXPECT_NE(go, nullptr) << name;
    return go;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kDt);
  }
  // Ticks frames of 1/60 s until `seconds` of game time have passed.
  void Wait(float seconds) { Frames(int(std::ceil(seconds / kDt - 1e-3f))); }
  // A finger lands anywhere on the screen and lifts: the press is seen in the next frame.
  void TapScreen() {
    engine.input().Inject({PointerEvent::Type::Down, {270, 200}});
    engine.input().Inject({PointerEvent::Type::Up, {270, 200}});
    engine.Tick(kDt);
    engine.Tick(kDt);
  }
  // A finger lands on the object's centre and lifts there.
  void Tap(GameObject& go) {
    canvas->UpdateLayout();
    const Vec2 at = RectTransform::Of(go).screenRect().Center();
    engine.input().Inject({PointerEvent::Type::Down, at});
    engine.input().Inject({PointerEvent::Type::Up, at});
    engine.Tick(kDt);
    engine.Tick(kDt);
  }
  GameObject* CurrentCharacter() { return GameManager::Instance()->GetCurCharacter(); }
  // Ticks until the story asked for is on screen (its template, then its pictures, load a
  // frame each); the number of frames it took.
  int WaitForStory() {
    int frames = 0;
    while (frames < 30 && !StoryManager::Instance()->curStory()) {
      engine.Tick(kDt);
      ++frames;
    }
    EXPECT_NE(StoryManager::Instance()->curStory(), nullptr) << "the story never came up";
    return frames;
  }
  // Waits out a transition to its covered moment and a little more.
  void WaitFade() { Wait(TransitionPanel::kFadeDuration + 0.1f); }
  void WaitLoad() { Wait(1.8f); }
  StoryManager& story() { return *StoryManager::Instance(); }

  Engine engine;
  Canvas* canvas = nullptr;
  GameObject* storyPanel = nullptr;
  std::shared_ptr<StoryCalls> recorder = std::make_shared<StoryCalls>();
};

}  // namespace rp::test
