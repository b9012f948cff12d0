#include "app/game_app.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "app/frame_loop.h"
#include "app/frame_time_report.h"
#include "app/known_settings.h"
#include "app/publisher_sdk.h"
#include "app/register_game.h"
#include "engine/render/screenshots.h"
#include "autoplay/auto_player.h"
#include "autoplay/autoplay_result.h"
#include "autoplay/error_counter.h"
#include "core/sequencer/game_manager.h"
#include "engine/app_info.h"
#include "engine/atomic_file.h"
#include "engine/component_registry.h"
#include "engine/content_validator.h"
#include "engine/data_folder_lock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/render/renderer.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sdl_input.h"
#include "engine/template.h"
#include "story/story_select_panel.h"
#include "ui/screens/screen_hooks.h"

namespace rp {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

void PrintSummary(const AutoplayResult& result) {
  std::printf("%s\n", result.ToJsonLine().c_str());
  std::fflush(stdout);
}
}  // namespace

GameApp::GameApp(CommandLine commandLine) : cl_(std::move(commandLine)) {}

GameApp::~GameApp() = default;

void GameApp::PrintFailedSummary(int errors) {
  AutoplayResult result;
  result.errors = errors;
  PrintSummary(result);
}

bool GameApp::ReadSettings(EngineConfig& config) const {
  if (!cl_.resourcesDir.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(cl_.resourcesDir, ec)) {
      Log().error("--resources {}: no such folder", cl_.resourcesDir);
      return false;
    }
    config.resourcesDir = cl_.resourcesDir;
  }
  if (cl_.configFile.empty()) return true;
  std::string error;
  std::optional<Settings> settings = Settings::ReadFile(cl_.configFile, KnownSettings(), error);
  if (!settings) {
    Log().error("--config {}", error);
    return false;
  }
  config.settings = std::move(*settings);
  return true;
}

int GameApp::Validate(const EngineConfig& base) {
  EngineConfig config = base;
  config.headless = true;
  config.dataDir.clear();
  config.picturesDir.clear();  // the sources themselves are checked, not the build's copies
  Engine engine(config);
  RegisterGame(engine);
  ContentValidator validator(engine);
  RegisterGameContent(validator);
  ContentValidator::Report report = validator.Run();
  std::printf("{\"files\":%d,\"templates\":%d,\"dataAssets\":%d,\"errors\":%zu}\n", report.files, report.templates,
              report.dataAssets, report.errors.size());
  return report.ok() ? kExitOk : kExitFailed;
}

int GameApp::Run() {
  // Made before anything else, so that errors of the start-up count too.
  if (cl_.autoplay) errors_ = std::make_unique<ErrorCounter>();

  EngineConfig config;
  if (!ReadSettings(config)) return Finish(kExitBadInput, {});
  if (cl_.validate) return Validate(config);
  const int code = Start(config);
  if (code != kExitOk) return Finish(code, {});
  FrameLoop loop;
  loop.frame = [this](bool shown) { return Frame(shown); };
  loop.finish = [this] { return Finish(kExitOk, EndPlay()); };
  // A game someone plays is held to the clock; the built-in player and headless runs go as
  // fast as the machine allows, unless asked to go in real time.
  loop.paced = cl_.realtime || !(cl_.headless || cl_.autoplay);
  return RunFrameLoop(std::move(loop));
}

bool GameApp::StartLevel(Engine& engine) const {
  GameManager* game = GameManager::Instance();
  const int levels = game ? game->NUMBER_CHARATER() : 0;
  if (cl_.level > levels) {
    Log().error("--level {}: the game has {} story levels", cl_.level, levels);
    return false;
  }
  // Played when the loading bar is full, in place of the first launch's story or the home
  // screen.
  const int level = cl_.level;
  ScreenHooks::Of(engine).launchLevel = [&engine, level] {
    StorySelectPanel::PlayLevel(engine, level);
    return true;
  };
  return true;
}

int GameApp::Start(const EngineConfig& base) {
  EngineConfig config = base;
  config.headless = cl_.headless;
  config.createRenderer = true;
  config.windowSize = cl_.size;
  config.dataDir = cl_.dataDir;
  AppInfo::ApplyDeviceDefaults(config);
  // One game per data folder: held until the engine is gone.
  std::string lockError;
  bool heldElsewhere = false;
  lock_ = DataFolderLock::Take(config.dataDir, lockError, heldElsewhere);
  if (heldElsewhere) {
    Log().error("{}", lockError);
    return kExitFolderInUse;
  }
  if (!lock_) Log().error("{}; going on without the lock", lockError);
  // With the lock held no other game writes here, so every temp file is a leftover.
  if (lock_)
    for (const std::string& stale : RemoveStaleTempFiles(config.dataDir))
      Log().info("removed {}, left by a save that was cut short", stale);
  engine_ = std::make_unique<Engine>(config);
  // A window needs its renderer now; a headless game makes one only to capture a frame.
  if (!cl_.headless && !engine_->renderer()) {
    Log().error("no renderer could be made; giving up");
    return kExitFailed;
  }
  // Frame times are of whole frames, drawing included, also when nobody watches.
  drawFrames_ = !cl_.headless || cl_.frameTimes;
  RegisterGame(*engine_);
  Screenshots::SetFolder(*engine_, cl_.screenshots);
  publisher_ = std::make_unique<PublisherSdk>(*engine_);

  if (!Instantiate(*engine_, kMainScene)) {
    Log().error("the main scene \"{}\" could not be loaded", kMainScene);
    return kExitFailed;
  }
  publisher_->StartServices();
  if (cl_.level > 0 && !StartLevel(*engine_)) return kExitBadInput;
  player_ = cl_.autoplay ? AutoPlayer::Attach(*engine_, {cl_.levels, cl_.seed}) : nullptr;
  if (cl_.frameTimes) report_.emplace(kFrameSeconds);
  return kExitOk;
}

bool GameApp::Frame(bool shown) {
  if (engine_->quitRequested()) return false;
  if (report_) report_->BeginFrame();
  PlatformEvents events = PumpSdlEvents(*engine_);
  publisher_->OnPlatformEvents(events);
  if (events.quit) engine_->Quit();
  if (drawFrames_ && shown) engine_->RequestDraw();
  engine_->Tick(kFrameSeconds);
  publisher_->Frame();
  if (report_) report_->EndFrame(engine_->rendererIfMade() ? engine_->rendererIfMade()->framesDrawn() : 0);
  if (++frame_ == 1) Screenshots::Take(*engine_, "first_frame");
  if (cl_.frames > 0 && frame_ >= cl_.frames) return false;
  return !engine_->quitRequested();
}

AutoplayResult GameApp::EndPlay() {
  Screenshots::Take(*engine_, "last_frame");
  publisher_->Quit();
  engine_->prefs().Save();
  if (report_) std::fprintf(stderr, "%s", report_->Text().c_str());
  AutoplayResult result;
  if (player_) result = player_->Result(0);
  return result;
}

int GameApp::Finish(int code, AutoplayResult result) {
  // The engine goes first, so that errors of its teardown count too.
  player_ = nullptr;
  publisher_.reset();
  engine_.reset();
  lock_.reset();
  if (!errors_) return code;
  result.errors = errors_->count();
  PrintSummary(result);
  if (result.errors > 0) Log().info("autoplay: first error: {}", errors_->first());
  if (code == kExitOk && !result.ok()) code = kExitFailed;
  return code;
}

}  // namespace rp
