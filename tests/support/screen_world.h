#pragma once
// A headless UI root for the screens above the makeover (the salon, the album, the bonus
// challenge): an engine whose resources are the game's templates, sprites and texts plus a test
// program's own SO_DATA, a 540x960 screen under the game's 1080x1920 canvas with its
// screen manager, the coin panel, and recording fakes for the sounds, the analytics and
// the publisher's records. Taps and drags go through the real pointer path.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "core/flow/i_feedback.h"
#include "core/flow/i_game_analytics.h"
#include "core/flow/i_publisher_log.h"
#include "core/sequencer/game_manager.h"
#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "ui/register_ui_game_components.h"
#include "ui/screens/ui_manager.h"

namespace rp::test {

// A resources folder of links: the game's Templates and Sprites, and `soData` as SO_DATA.
// One per test program, removed (the links only) when it ends.
inline std::string ScreenResourcesRoot(const std::filesystem::path& soData) {
  namespace fs = std::filesystem;
  struct LinkedRoot {
    fs::path dir;
    explicit LinkedRoot(const fs::path& data)
        : dir(fs::temp_directory_path() / ("rp_screen_resources_" + std::to_string(::getpid()))) {
      std::error_code ec;
      fs::remove_all(dir, ec);
      fs::create_directories(dir);
      fs::create_directory_symlink(fs::path(RP_RESOURCES_DIR) / "Templates", dir / "Templates");
      fs::create_directory_symlink(fs::path(RP_RESOURCES_DIR) / "Sprites", dir / "Sprites");
      fs::create_directory_symlink(fs::path(RP_RESOURCES_DIR) / "Localization", dir / "Localization");
      fs::create_directory_symlink(data, dir / "SO_DATA");
    }
    ~LinkedRoot() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  };
  static const LinkedRoot root(soData);
  return root.dir.string();
}

// Every event, record and sound, one line each ("ads_reward_claim ads_place=decor").
struct Recorder : IGameAnalytics, IPublisherLog, IFeedback {
  std::vector<std::string> events, records, sounds;
  void LogEvent(const std::string& name, const AnalyticsParams& params) override {
    std::string line = name;
    for (const auto& [k, v] : params) line += " " + k + "=" + v;
    events.push_back(line);
  }
  void LogCheckPointEvent(int) override {}
  void LogLevelAchieved(int, int) override {}
  void LogLevelStart(int, int) override {}
  void LogLevelComplete(int, int) override {}
  void LogLevelFail(int level, int failCount) override {
    events.push_back("level_fail level=" + std::to_string(level) + " count=" + std::to_string(failCount));
  }
  void SendAdLog(AdLogType type, const std::string& where, int level) override {
    records.push_back("ad " + std::to_string(int(type)) + " " + where + " " + std::to_string(level));
  }
  void SendAdRevenueLog(AdLogType type, const std::string& where, const std::string& precision, const std::string&,
                        double revenue, const std::string& network, const std::string& mediation, int level) override {
    records.push_back("ad revenue " + std::to_string(int(type)) + " " + where + " " + precision + " " +
                      std::to_string(revenue) + " " + network + " " + mediation + " " + std::to_string(level));
  }
  void SendLevelLog(int, const std::string&, LevelLogStatus, int, int) override {}
  void SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                       const std::string& itemId, int64_t amount, int level) override {
    records.push_back(std::string(flow == ResourceFlow::Source ? "source " : "sink ") + itemType + " " + currency +
                      " " + itemId + " " + std::to_string(amount) + " " + std::to_string(level));
  }
  void PlaySoundEffect(const std::string& name) override { sounds.push_back(name); }
  void VibrationLight() override {}
};

class ScreenWorld {
 public:
  static constexpr float kDt = 1.0f / 60;

  ScreenWorld(const std::filesystem::path& soData, const std::string& dataDir = "", bool renderer = false)
      : engine(Config(soData, dataDir, renderer)) {
    RegisterUiGameComponents(engine.Service<ComponentRegistry>());
    GameFlowHooks::Of(engine).SetAnalytics(recorder);
    GameFlowHooks::Of(engine).SetPublisherLog(recorder);
    FeedbackHook::Set(engine, recorder);
    game = engine.scene().CreateObject("GameManager")->AddComponent<GameManager>();
    root = engine.scene().CreateObject("UIRoot");
    root->layer = 5;
    RectTransform::Of(*root);
    root->AddComponent<CanvasScaler>();
    canvas = root->AddComponent<Canvas>();
    ui = root->AddComponent<UIManager>();
    Add("CoinPanel");
  }

  // Builds a template of resources/Templates/UI under the root, switched on.
  GameObject* Add(const std::string& name) {
    GameObject* go = Instantiate(engine, "Templates/UI/" + name, &root->transform());
    EXPECT_NE(go, nullptr) << name;
    if (go) go->SetActive(true);
    return go;
  }
  // Ticks frames of 1/60 s until `seconds` have passed.
  void Wait(float seconds) {
    const int frames = int(std::ceil(seconds / kDt - 1e-3f));
    for (int i = 0; i < frames; ++i) engine.Tick(kDt);
  }
  Vec2 ScreenCenter(GameObject& go) {
    canvas->UpdateLayout();
    return RectTransform::Of(go).screenRect().Center();
  }
  // A finger lands on the object's centre and lifts there.
  void Tap(GameObject& go) { TapAt(ScreenCenter(go)); }
  void Tap(Component& c) { Tap(c.gameObject()); }
  void TapAt(Vec2 at) {
    engine.input().Inject({PointerEvent::Type::Down, at});
    engine.input().Inject({PointerEvent::Type::Up, at});
    engine.Tick(kDt);
    engine.Tick(kDt);
  }
  // A finger lands at `from`, slides to `to` over `frames` frames and lifts.
  void Drag(Vec2 from, Vec2 to, int frames = 20) {
    engine.input().Inject({PointerEvent::Type::Down, from});
    engine.Tick(kDt);
    for (int i = 1; i <= frames; ++i) {
      engine.input().Inject({PointerEvent::Type::Move, from + (to - from) * (float(i) / float(frames))});
      engine.Tick(kDt);
    }
    engine.input().Inject({PointerEvent::Type::Up, to});
    engine.Tick(kDt);
    engine.Tick(kDt);
  }
  static GameObject& Child(GameObject& parent, const std::string& path) {
    GameObject* go = parent.FindChild(path);
    if (!go) ADD_FAILURE() << "no child " << path;
    return go ? *go : parent;
  }

  Engine engine;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  GameManager* game = nullptr;
  GameObject* root = nullptr;
  Canvas* canvas = nullptr;
  UIManager* ui = nullptr;

 private:
  static EngineConfig Config(const std::filesystem::path& soData, const std::string& dataDir, bool renderer) {
    EngineConfig cfg;
    cfg.headless = true;
    cfg.createRenderer = renderer;
    cfg.windowSize = {540, 960};
    cfg.resourcesDir = ScreenResourcesRoot(soData);
    cfg.dataDir = dataDir;
    return cfg;
  }
};

}  // namespace rp::test
