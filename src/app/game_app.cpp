/*
 * Takes one run of the game from the command line to the exit code. Run prepares a replay if there
 * is one, reads the settings, and then either validates the content or calls Start and hands Frame
 * to the frame loop. When Frame returns false, EndPlay collects the result from the living engine
 * and Finish tears everything down. A run that cannot start skips straight to Finish, which
 * therefore has to cope with members that were never made. The recorder, the replay and the frame
 * limit all go by the same counter, frame_.
 */
#include "app/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "app/frame_loop.h"
#include "app/frame_time_report.h"
#include "app/known_settings.h"
#include "app/outside_services.h"
#include "app/publisher_sdk.h"
#include "app/register_game.h"
#include "app/session_facts.h"
#include "app/session_recorder.h"
#include "engine/render/screenshots.h"
#include "autoplay/auto_player.h"
#include "autoplay/autoplay_result.h"
#include "autoplay/error_counter.h"
#include "autoplay/run_report.h"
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
  // Flushed at once, as stdout is buffered when it goes to a pipe or a file.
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

// With neither option given, `config` keeps its defaults and this succeeds.
bool GameApp::ReadSettings(EngineConfig& config) const {
  if (!cl_.resourcesDir.empty()) {
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined counts as no folder instead of
    // throwing.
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

// Works on a copy of the configuration with an engine of its own. It takes no folder lock and
// opens no main scene, and its exit code comes from the validator's report alone.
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
  if (cl_.autoplay || !cl_.replay.empty()) errors_ = std::make_unique<ErrorCounter>();
  // Has to come before Start, because it replaces the seed, window size, level and possibly the
  // data folder in cl_, which Start reads.
  if (!cl_.replay.empty() && !PrepareReplay()) return Finish(kExitBadInput, {});

  EngineConfig config;
  if (!ReadSettings(config)) return Finish(kExitBadInput, {});
  if (cl_.validate) return Validate(config);
  const int code = Start(config);
  if (code != kExitOk) return Finish(code, {});
  FrameLoop loop;
  loop.frame = [this](bool shown) { return Frame(shown); };
  // EndPlay is evaluated as an argument, so it is done with the engine before Finish begins to
  // destroy it.
  loop.finish = [this] { return Finish(kExitOk, EndPlay()); };
  // A game someone plays is held to the clock; the built-in player and headless runs go as
  // fast as the machine allows, unless asked to go in real time.
  loop.paced = cl_.realtime || !(cl_.headless || cl_.autoplay);
  return RunFrameLoop(std::move(loop));
}

bool GameApp::StartLevel(Engine& engine) const {
  GameManager* game = GameManager::Instance();
  // Without a GameManager the count is 0, so that every positive level is refused.
  const int levels = game ? game->NUMBER_CHARATER() : 0;
  if (cl_.level > levels) {
    Log().error("--level {}: the game has {} story levels", cl_.level, levels);
    return false;
  }
  // Played when the loading bar is full, in place of the first launch's story or the home
  // screen.
  const int level = cl_.level;
  // Called long after this method has returned: the level is captured by value, and the engine by
  // a reference that outlives the hook's use.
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
  config.plainPictures = cl_.plainPictures;
  config.windowSize = cl_.size;
  config.dataDir = cl_.dataDir;
  AppInfo::ApplyDeviceDefaults(config);
  // A replay's device speaks the language the recording's did, so a first start picks the same.
  if (replay_ && !replay_->session().header.language.empty()) config.systemLanguage = replay_->session().header.language;
  // One game per data folder: held until the engine is gone.
  std::string lockError;
  bool heldElsewhere = false;
  // Two kinds of failure: a folder held by another game ends the run with kExitFolderInUse, while
  // any other trouble with the lock is only logged. In the second case lock_ stays null and the
  // temp files below are left alone, since another game could be writing them.
  lock_ = DataFolderLock::Take(config.dataDir, lockError, heldElsewhere);
  if (heldElsewhere) {
    Log().error("{}", lockError);
    return kExitFolderInUse;
  }
  if (!lock_) Log().error("{}; going on without the lock", lockError);
  // The preferences the session starts from, as they are on disk before anything runs.
  std::string startingPrefs;
  if (!cl_.record.empty()) {
    std::ifstream in(std::filesystem::path(config.dataDir) / Prefs::kFileName, std::ios::binary);
    // A first start has no such file; the text then stays empty and StartRecording puts no
    // preferences into the header.
    if (in) startingPrefs.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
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
  // The component types have to be registered before Instantiate builds the main scene from them.
  RegisterGame(*engine_);
  Screenshots::SetFolder(*engine_, cl_.screenshots);
  publisher_ = std::make_unique<PublisherSdk>(*engine_);

  if (!Instantiate(*engine_, kMainScene)) {
    Log().error("the main scene \"{}\" could not be loaded", kMainScene);
    return kExitFailed;
  }
  publisher_->StartServices();
  InstallOutsideServices(*engine_, *publisher_);
  // The number of levels comes from the GameManager, so this waits until the main scene is loaded.
  if (cl_.level > 0 && !StartLevel(*engine_)) return kExitBadInput;
  // A plain pointer that is not owned here; Finish clears it, like runReport_, before the engine
  // goes.
  player_ = cl_.autoplay ? AutoPlayer::Attach(*engine_, {cl_.levels, cl_.seed, true, true}) : nullptr;
  if (!cl_.record.empty() || replay_) runReport_ = RunReport::Attach(*engine_);
  if (!cl_.record.empty() && !StartRecording(startingPrefs)) return kExitBadInput;
  if (cl_.frameTimes) report_.emplace(kFrameSeconds);
  return kExitOk;
}

// Runs one frame in a fixed order: input, publisher events, tick, end-of-frame checks, publisher
// frame, timing. frame_ counts from 0 and goes up only near the end, so the begin and end calls of
// the recorder and the replay get the same number.
bool GameApp::Frame(bool shown) {
  // Catches a quit asked for before the first frame or between two frames, without ticking again.
  if (engine_->quitRequested()) return false;
  if (replay_ && replay_->Finished(frame_)) return false;
  if (report_) report_->BeginFrame();
  // A replay feeds the recorded input in place of the real devices.
  PlatformEvents events = replay_ ? replay_->BeginFrame(*engine_, frame_) : PumpSdlEvents(*engine_);
  // Recorded before the publisher or the quit handling below acts on the events.
  if (recorder_) recorder_->BeginFrame(frame_, events);
  publisher_->OnPlatformEvents(events);
  // The frame is still ticked and recorded whole; the last line of this method then ends the game.
  if (events.quit) engine_->Quit();
  if (drawFrames_ && shown) engine_->RequestDraw();
  engine_->Tick(kFrameSeconds);
  if (recorder_) recorder_->EndFrame(frame_);
  // Stops at once: the publisher's frame, the timing and the count are skipped, so frame_ stays at
  // the number of this frame.
  if (replay_ && !replay_->EndFrame(*engine_, frame_)) return false;
  publisher_->Frame();
  if (report_) report_->EndFrame(engine_->rendererIfMade() ? engine_->rendererIfMade()->framesDrawn() : 0);
  if (++frame_ == 1) Screenshots::Take(*engine_, "first_frame");
  // With a limit of 100, frame_ reaches 100 after the frame numbered 99, and the loop ends after
  // exactly 100 frames. A limit of 0 means none.
  if (cl_.frames > 0 && frame_ >= cl_.frames) return false;
  return !engine_->quitRequested();
}

// Needs the engine, the publisher and the recorder still alive, so it runs before Finish.
AutoplayResult GameApp::EndPlay() {
  Screenshots::Take(*engine_, "last_frame");
  publisher_->Quit();
  // Saved after the publisher has quit, so that preferences changed by its shutdown are included.
  engine_->prefs().Save();
  if (report_) {
    if (const Renderer* renderer = engine_->rendererIfMade())
      report_->SetPeakTextureBytes(renderer->backend().textureMemory().peakBytes);
    std::fprintf(stderr, "%s", report_->Text().c_str());
  }
  // The built-in player's result goes before the run report's when both exist. The error count is
  // given as 0 here, and Finish fills it in after the teardown; the recorder and the replay
  // therefore both see a result without the final count.
  AutoplayResult result;
  if (player_) result = player_->Result(0);
  else if (runReport_) result = runReport_->Result(0);
  if (recorder_) recorder_->Finish(frame_, nlohmann::json::parse(result.ToJsonLine()));
  if (replay_) replay_->CheckEnd(frame_, nlohmann::json::parse(result.ToJsonLine()));
  return result;
}

// Fails only when the session cannot be loaded or a temporary folder cannot be made. A session
// that was cut short, or that comes from another game or content version, gets a warning and is
// replayed anyway.
bool GameApp::PrepareReplay() {
  std::string error;
  replay_ = SessionPlayer::Load(cl_.replay, error);
  if (!replay_) {
    Log().error("--replay {}", error);
    return false;
  }
  const Session& s = replay_->session();
  if (s.truncated) Log().warn("--replay {}: the session was cut short; it replays up to its last whole line", cl_.replay);
  if (s.header.game != EngineConfig{}.appVersion)
    Log().warn("--replay {}: recorded on game {}, this is {}; replaying anyway", cl_.replay, s.header.game,
               EngineConfig{}.appVersion);
  const std::string resources = cl_.resourcesDir.empty() ? std::string(RP_RESOURCES_DIR) : cl_.resourcesDir;
  if (const std::string content = ContentVersion(resources); s.header.content != content)
    Log().warn("--replay {}: recorded on content {}, this is {}; replaying anyway", cl_.replay, s.header.content,
               content);
  // The recording's values replace those of the command line, since the same input leads to the
  // same game only from the same start.
  cl_.seed = s.header.seed;
  cl_.size = s.header.size;
  cl_.level = s.header.level;
  namespace fs = std::filesystem;
  // Never the player's own folder: a replay starts from the recorded state.
  if (cl_.dataDir.empty()) {
    // mkdtemp writes the folder's real name over the six X characters, hence the writable string.
    std::string dir = (fs::temp_directory_path() / "rouge-parlor-replay-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
      Log().error("--replay: cannot make a data folder under {}", fs::temp_directory_path().string());
      return false;
    }
    cl_.dataDir = dir;
    // Set only for a folder made here, so that Finish never deletes one given with --data-dir.
    replayFolder_ = dir;
  }
  const fs::path prefs = fs::path(cl_.dataDir) / Prefs::kFileName;
  std::error_code ec;
  fs::create_directories(cl_.dataDir, ec);
  // A preferences file already in the given folder is kept; the recorded ones are written only
  // where there is none.
  if (!s.header.prefs.is_null() && !fs::exists(prefs, ec)) {
    std::ofstream out(prefs, std::ios::binary);
    out << s.header.prefs.dump(1, '\t') << "\n";
  }
  return true;
}

bool GameApp::StartRecording(const std::string& startingPrefs) {
  SessionHeader header;
  header.seed = cl_.seed;
  header.game = engine_->config().appVersion;
  header.content = ContentVersion(engine_->resources().root());
  header.size = cl_.size;
  header.level = cl_.level;
  header.language = engine_->config().systemLanguage;
  // Parsed without exceptions: broken text gives a discarded value, which the next line turns into
  // null. PrepareReplay takes null to mean that there are no preferences to write.
  if (!startingPrefs.empty()) header.prefs = nlohmann::json::parse(startingPrefs, nullptr, false);
  if (header.prefs.is_discarded()) header.prefs = nullptr;
  std::string error;
  recorder_ = SessionRecorder::Start(*engine_, cl_.record, header, error);
  if (!recorder_) Log().error("--record {}", error);
  return recorder_ != nullptr;
}

int GameApp::Finish(int code, AutoplayResult result) {
  // A replay that diverged fails the run, but an exit code that already tells of a failure is
  // kept.
  if (replay_ && replay_->divergedAt() && code == kExitOk) code = kExitFailed;
  // The engine goes first, so that errors of its teardown count too.
  recorder_.reset();
  player_ = nullptr;
  runReport_ = nullptr;
  // The publisher holds a reference to the engine and so goes before it; the lock goes last, when
  // the engine can no longer write to the folder.
  publisher_.reset();
  engine_.reset();
  lock_.reset();
  // A replay's own folder goes with it; --data-dir keeps what a replay stored.
  if (!replayFolder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(replayFolder_, ec);
  }
  // Only autoplay and replay runs have a counter, so other runs print no summary.
  if (!errors_) return code;
  result.errors = errors_->count();
  PrintSummary(result);
  if (result.errors > 0) Log().info("the run's first error: {}", errors_->first());
  // Judged after the teardown's errors are in the result. Codes such as kExitBadInput stay as they
  // are.
  if (code == kExitOk && !result.ok()) code = kExitFailed;
  return code;
}

}  // namespace rp
