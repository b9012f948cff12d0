#include "app/game_app.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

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
  std::unique_ptr<ErrorCounter> errors;
  if (cl_.autoplay) errors = std::make_unique<ErrorCounter>();

  EngineConfig config;
  int code = kExitOk;
  AutoplayResult result;
  if (!ReadSettings(config)) {
    code = kExitBadInput;
  } else if (cl_.validate) {
    return Validate(config);
  } else {
    code = Play(config, result);
  }
  if (!errors) return code;
  result.errors = errors->count();
  PrintSummary(result);
  if (result.errors > 0) Log().info("autoplay: first error: {}", errors->first());
  if (code == kExitOk && !result.ok()) code = kExitFailed;
  return code;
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

int GameApp::Play(const EngineConfig& base, AutoplayResult& result) {
  EngineConfig config = base;
  config.headless = cl_.headless;
  config.createRenderer = true;
  config.windowSize = cl_.size;
  config.dataDir = cl_.dataDir;
  AppInfo::ApplyDeviceDefaults(config);
  // One game per data folder: held until the engine is gone.
  std::string lockError;
  bool heldElsewhere = false;
  std::unique_ptr<DataFolderLock> lock = DataFolderLock::Take(config.dataDir, lockError, heldElsewhere);
  if (heldElsewhere) {
    Log().error("{}", lockError);
    return kExitFolderInUse;
  }
  if (!lock) Log().error("{}; going on without the lock", lockError);
  // With the lock held no other game writes here, so every temp file is a leftover.
  if (lock)
    for (const std::string& stale : RemoveStaleTempFiles(config.dataDir))
      Log().info("removed {}, left by a save that was cut short", stale);
  Engine engine(config);
  if (!engine.renderer()) {
    Log().error("no renderer could be made; giving up");
    return kExitFailed;
  }
  // Frame times are of whole frames, drawing included, also when nobody watches.
  engine.drawEveryFrame = !cl_.headless || cl_.frameTimes;
  RegisterGame(engine);
  Screenshots::SetFolder(engine, cl_.screenshots);
  PublisherSdk publisher(engine);

  if (!Instantiate(engine, kMainScene)) {
    Log().error("the main scene \"{}\" could not be loaded", kMainScene);
    return kExitFailed;
  }
  publisher.StartServices();
  if (cl_.level > 0 && !StartLevel(engine)) return kExitBadInput;
  AutoPlayer* player = cl_.autoplay ? AutoPlayer::Attach(engine, {cl_.levels, cl_.seed}) : nullptr;

  long frame = 0;
  bool firstShotTaken = false;
  Uint64 frameStart = SDL_GetPerformanceCounter();
  const double ticksPerSecond = double(SDL_GetPerformanceFrequency());
  std::optional<FrameTimeReport> report;
  if (cl_.frameTimes) report.emplace(kFrameSeconds);
  while (!engine.quitRequested()) {
    if (report) report->BeginFrame();
    PlatformEvents events = PumpSdlEvents(engine);
    publisher.OnPlatformEvents(events);
    if (events.quit) engine.Quit();
    engine.Tick(kFrameSeconds);
    publisher.Frame();
    if (report) report->EndFrame(engine.renderer() ? engine.renderer()->framesDrawn() : 0);
    ++frame;
    if (!firstShotTaken) {
      Screenshots::Take(engine, "first_frame");
      firstShotTaken = true;
    }
    if (cl_.frames > 0 && frame >= cl_.frames) break;
    if (!cl_.headless || cl_.realtime) {
      // Pace a visible game to the clock; headless runs go as fast as the machine allows.
      Uint64 now = SDL_GetPerformanceCounter();
      double spent = double(now - frameStart) / ticksPerSecond;
      if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000.0));
      frameStart = SDL_GetPerformanceCounter();
    }
  }
  Screenshots::Take(engine, "last_frame");
  publisher.Quit();
  engine.prefs().Save();
  if (report) std::fprintf(stderr, "%s", report->Text().c_str());
  if (player) result = player->Result(0);
  return kExitOk;
}

}  // namespace rp
