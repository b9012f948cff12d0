#pragma once
// The engine context: the scene, time, input, physics, tweens, routines, resources,
// preferences and the renderer, and the frame loop that drives them. Pass it (or reach it
// through a component) instead of using globals; Engine::Current() exists only for the
// game's named singletons, which are thin accessors over the current engine.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/background_jobs.h"
#include "engine/math.h"
#include "engine/settings.h"
#include "engine/time.h"

namespace rp {

class Audio;
class Scene;
class Input;
class Physics2D;
class TweenManager;
class Routines;
class Resources;
class Prefs;
class Renderer;
class PicturePreload;

// The compiled pictures this build made (tools/pictures), or none.
#ifdef RP_PICTURES_DIR
inline constexpr const char* kBuiltPicturesDir = RP_PICTURES_DIR;
#else
inline constexpr const char* kBuiltPicturesDir = "";
#endif

struct EngineConfig {
  bool headless = true;          // offscreen rendering, no window, no audio device (silent sound)
  bool createRenderer = false;   // tests that do not draw leave this off; headless, it is made on first use
  Vec2i windowSize{540, 960};    // window size (or offscreen target size)
  std::string resourcesDir;      // authored content; empty: the built-in resources folder
  std::string picturesDir = kBuiltPicturesDir;  // compiled pictures; empty: draw from the sources
  bool trimPictures = true;      // pictures keep only their content (false: whole canvases)
  // Pictures as the game drew them before the build compiled them, for measuring what that
  // saves: each decoded whole from its source when loaded and kept, nothing hidden skipped,
  // nothing loaded ahead, the headless renderer made at once.
  bool plainPictures = false;
  std::string dataDir;           // preferences, saves, album; empty: kept in memory (tests)
  std::string appVersion = "0.1.0";
  std::string appIdentifier = "com.rougeparlor.game";
  std::string systemLanguage = "English";
  Settings settings;             // what --config carried (service hosts and the like)
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The most recently created engine that is still alive (null when none).
  static Engine* Current();

  const EngineConfig& config() const { return config_; }
  // The run's settings (--config); empty in tests unless they set some.
  const Settings& settings() const { return config_.settings; }
  Time& time() { return time_; }
  Scene& scene() { return *scene_; }
  Input& input() { return *input_; }
  Physics2D& physics() { return *physics_; }
  TweenManager& tweens() { return *tweens_; }
  Routines& routines() { return *routines_; }
  Resources& resources() { return *resources_; }
  Prefs& prefs() { return *prefs_; }
  // Sound: the device (silent when headless), clips, mixers and voices.
  Audio& audio() { return *audio_; }
  // The renderer, made now if it is not yet (a headless engine makes it only when a frame
  // is first drawn or captured, since the game never needs one otherwise). Null when the
  // engine draws nothing (createRenderer off) or no renderer can be made.
  Renderer* renderer();
  // Loads sets of pictures off the main thread (a level coming up under a transition).
  PicturePreload& preload() { return *preload_; }
  // Work done off the main thread (writing the player's photos).
  BackgroundJobs& background() { return background_; }
  // The renderer if it has been made, without making it.
  Renderer* rendererIfMade() { return renderer_.get(); }
  // Size of the drawn output in pixels: the renderer's, or the configured window size
  // until there is one.
  Vec2i outputSize() const;

  // One frame: input, fixed steps with trigger events, Update, routines, LateUpdate,
  // tweens, sound, drawing (when asked for), end-of-frame work, deferred destruction.
  // `dt` is real seconds; game time advances by dt * timeScale.
  void Tick(float dt);
  // Asks for the next frame to be drawn (headless runs draw only frames someone needs).
  void RequestDraw() { drawRequested_ = true; }
  // When true every frame is drawn (a window on screen).
  bool drawEveryFrame = false;
  // True while frames are being drawn: every frame, this one (asked for), or the last one
  // was (a capture alone does not count). What is loaded ahead goes onto the device only then.
  bool drawing() const { return drawEveryFrame || drawRequested_ || lastDrawnFrame_ >= time_.frameCount - 1; }
  // Runs after the current frame has been drawn, in the order asked for.
  void AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

  // The game asks to quit (the main loop reads this).
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Per-engine state of the game's "static" facilities (singleton records, event
  // channels, cached assets): created on first use, destroyed with the engine.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) {
      auto p = std::make_shared<T>();
      T& ref = *p;
      services_.emplace(typeid(T), std::static_pointer_cast<void>(p));
      serviceOrder_.push_back(std::static_pointer_cast<void>(p));
      return ref;
    }
    return *std::static_pointer_cast<T>(it->second);
  }

 private:
  void RunFixedSteps();
  void RunEndOfFrame();

  EngineConfig config_;
  Time time_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<PicturePreload> preload_;
  std::unique_ptr<Scene> scene_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
  std::vector<std::function<void()>> endOfFrame_;
  float fixedAccumulator_ = 0;
  bool drawRequested_ = false;
  long lastDrawnFrame_ = -2;
  bool rendererFailed_ = false;
  bool quitRequested_ = false;
  Engine* previous_ = nullptr;
  BackgroundJobs background_;  // last, so that it finishes its jobs first
};

}  // namespace rp
