#pragma once
// Loading a set of pictures off the main thread, for a level that comes up under a
// transition. A worker thread reads and decodes each picture (the build's compiled copy,
// its half-size copy when the output halves the art, or its source); once a frame the main thread takes what is done: new pictures go into
// the resource cache, pictures already known get their pixels, and when the engine draws
// they go onto the device at once, a few milliseconds' worth a frame, so that no frame runs
// long. A set is done when every picture of it is in; its completion runs then, on the main
// thread, inside a frame. While a set is on its way the game may load any of its pictures
// itself (it then decodes that one on the spot, and the preload's copy is dropped).
// The latest set's textures are kept until the next set starts; then whatever of the
// earlier pictures is not on screen (or held) is let go at once (see TextureCache).
// Owned by the Engine, which pumps it every frame; it must not outlive the Engine.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/picture_loader.h"

namespace rp {

class Engine;
class Sprite;

class PicturePreload {
 public:
  // Milliseconds of texture uploads a frame may spend on preloaded pictures.
  static constexpr double kUploadBudgetMs = 4;

  // One set of pictures on its way.
  class Job {
   public:
    // Pictures of the set that are in, out of all of them (0..1; 1 once done).
    float progress() const { return total_ ? float(total_ - remaining_) / float(total_) : 1.0f; }
    bool done() const { return remaining_ == 0; }
    // Pictures of the set that could not be loaded (each reported like a failed load).
    int failed() const { return failed_; }

   private:
    friend class PicturePreload;
    size_t total_ = 0, remaining_ = 0;
    int failed_ = 0;
    std::function<void()> onDone_;
  };

  explicit PicturePreload(Engine& engine);
  PicturePreload(const PicturePreload&) = delete;
  PicturePreload& operator=(const PicturePreload&) = delete;
  // Stops the worker (it finishes the picture it is on).
  ~PicturePreload();

  // Starts loading the sprites at `paths` (resource paths, as Resources::Load<Sprite> takes
  // them); repeats, and pictures already decoded or on the device, count as in at once.
  // `done` runs on the main thread when all are in; a set with nothing left to load
  // completes on the next frame.
  std::shared_ptr<const Job> Preload(const std::vector<std::string>& paths, std::function<void()> done = {});
  // As Preload, but the pictures join the set already kept instead of replacing it (the
  // screens one tap away, loaded while a level's pictures are still wanted).
  std::shared_ptr<const Job> PreloadMore(const std::vector<std::string>& paths);
  // As PreloadMore, and the pictures stay kept through every later set until Unhold (what
  // may show at any moment, such as a loaded ad's card).
  std::shared_ptr<const Job> Hold(const std::vector<std::string>& paths);
  // They are held no longer: they go once idle, as any picture no set keeps.
  void Unhold(const std::vector<std::string>& paths);
  // Takes what the worker finished and moves pictures onto the device (the engine calls it
  // once a frame).
  void Pump();
  // True when no set is on its way.
  bool idle() const { return jobs_.empty(); }

 private:
  struct Task {
    std::string path;                     // the resource path
    std::string file, shown;              // its file and how errors name it
    std::shared_ptr<const Sprite> known;  // the sprite already cached, when there is one
    std::optional<PictureSource> source;  // what to decode for a known sprite
    bool decode = true;                   // pixels wanted (the engine draws)
    bool half = false;                    // and they go to the device at half their size
    std::shared_ptr<Job> job;
  };
  struct Result {
    Task task;
    std::optional<LoadedPicture> picture;  // a new picture
    std::optional<Image> pixels;           // a known sprite's pixels
    std::optional<Image> half;             // the pixels at half their size, from the build's copy
    std::string error;
  };
  struct Upload {
    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<Job> job;
    std::optional<Image> half;  // what goes up, when not the sprite's own pixels
  };

  std::shared_ptr<const Job> Start(const std::vector<std::string>& paths, std::function<void()> done, bool replace);
  void Work();
  // Puts a finished picture where it belongs; what to put on the device, if anything.
  std::optional<Upload> Take(Result& result);

  Engine& engine_;
  std::vector<std::shared_ptr<Job>> jobs_;  // main thread only, as are the uploads
  std::deque<Upload> uploads_;
  // The pictures of the latest set: their textures are kept, drawn or not, until the next
  // set (a level's option pictures wait on the device for their step).
  std::vector<std::shared_ptr<const Sprite>> kept_;
  std::set<std::string> held_;  // kept through every set
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;      // guarded by mutex_
  std::deque<Result> results_;  // guarded by mutex_
  bool stopping_ = false;       // guarded by mutex_
  std::thread worker_;
};

}  // namespace rp
