#include "engine/render/picture_preload.h"

#include <SDL.h>

#include <chrono>
#include <set>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"

namespace rp {

PicturePreload::PicturePreload(Engine& engine) : engine_(engine) {}

PicturePreload::~PicturePreload() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

std::shared_ptr<const PicturePreload::Job> PicturePreload::Preload(const std::vector<std::string>& paths,
                                                                   std::function<void()> done) {
  return Start(paths, std::move(done), true);
}

std::shared_ptr<const PicturePreload::Job> PicturePreload::PreloadMore(const std::vector<std::string>& paths) {
  return Start(paths, {}, false);
}

std::shared_ptr<const PicturePreload::Job> PicturePreload::Hold(const std::vector<std::string>& paths) {
  held_.insert(paths.begin(), paths.end());
  return Start(paths, {}, false);
}

void PicturePreload::Unhold(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) held_.erase(path);
}

std::shared_ptr<const PicturePreload::Job> PicturePreload::Start(const std::vector<std::string>& paths,
                                                                 std::function<void()> done, bool replace) {
  auto job = std::make_shared<Job>();
  job->onDone_ = std::move(done);
  jobs_.push_back(job);
  Resources& res = engine_.resources();
  if (engine_.config().plainPictures) return job;  // the level loads its pictures itself, as it comes up
  Renderer* renderer = engine_.rendererIfMade();
  // Pixels are wanted only by an engine that is drawing its frames; one that is not (a
  // headless run, which may still capture a photo) gets the pictures' placement (and the
  // alpha of those decoded from their sources).
  const bool decode = engine_.drawing();
  // On an output that halves the art, the build's half-size copies are all that is wanted.
  const bool half = decode && renderer && renderer->textures().HalvesAtOutputScale();
  // The set before this one is no longer kept: what of it is not on screen goes now,
  // before the new pictures come in.
  if (replace) {
    kept_.clear();
    for (const std::string& path : held_)
      if (std::shared_ptr<Sprite> sprite = res.Cached<Sprite>(path)) {
        if (renderer) renderer->textures().Keep(*sprite);
        kept_.push_back(std::move(sprite));
      }
    if (renderer) renderer->textures().ReleaseIdle(1);
  }
  std::vector<Task> tasks;
  std::set<std::string> seen;
  for (const std::string& path : paths) {
    if (!seen.insert(path).second) continue;
    Task task;
    task.path = path;
    task.decode = decode;
    task.half = half;
    task.job = job;
    task.known = res.Cached<Sprite>(path);
    if (task.known) {
      kept_.push_back(task.known);
      const bool onDevice = renderer && renderer->textures().Holds(*task.known);
      if (!decode || task.known->hasPixels() || onDevice || !task.known->source()) continue;
      task.source = *task.known->source();
    } else {
      auto file = Resources::IsSafePath(path) ? res.Resolve(path, {"", ".svg", ".png"}) : std::nullopt;
      if (!file) {
        res.Load<Sprite>(path);  // reports the failure as a load would
        ++job->failed_;
        continue;
      }
      task.file = *file;
      task.shown = res.DisplayName(path, {"", ".svg", ".png"});
    }
    tasks.push_back(std::move(task));
  }
  job->total_ = job->remaining_ = tasks.size();
  if (tasks.empty()) return job;
  {
    std::lock_guard lock(mutex_);
    for (Task& t : tasks) tasks_.push_back(std::move(t));
  }
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  wake_.notify_one();
  return job;
}

void PicturePreload::Work() {
  // The worker reads only what each task carries and the compiled pictures' index (read
  // once, safely from any thread); it never touches a sprite or the resource cache.
  PictureLoader::Options options;
  options.store = &engine_.resources().pictures();
  options.trim = engine_.resources().trimPictures;
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) {
        SDL_TLSCleanup();  // what SDL keeps for this thread (a failed decode's error text)
        return;
      }
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    Result result;
    if (task.source) {
      if (task.half) result.half = PictureLoader::DecodeHalf(*task.source);
      if (!result.half) result.pixels = PictureLoader::Decode(*task.source, result.error);
    } else {
      PictureLoader::Options o = options;
      o.decode = task.decode && !task.half;
      result.picture = PictureLoader::Load(task.file, task.shown, o, result.error);
      if (result.picture && task.decode && !result.picture->pixels) {
        result.half = PictureLoader::DecodeHalf(result.picture->source);
        if (!result.half) result.picture->pixels = PictureLoader::Decode(result.picture->source, result.error);
      }
    }
    result.task = std::move(task);
    std::lock_guard lock(mutex_);
    results_.push_back(std::move(result));
  }
}

void PicturePreload::Pump() {
  std::deque<Result> results;
  {
    std::lock_guard lock(mutex_);
    results.swap(results_);
  }
  for (Result& r : results) {
    std::shared_ptr<Job> job = r.task.job;
    if (std::optional<Upload> upload = Take(r)) uploads_.push_back(std::move(*upload));
    else --job->remaining_;
  }
  // Onto the device, within the budget (one at least, so that the queue always moves).
  const auto start = std::chrono::steady_clock::now();
  Renderer* renderer = engine_.drawing() ? engine_.renderer() : nullptr;
  if (renderer)
    for (const auto& sprite : kept_) renderer->textures().Keep(*sprite);
  while (!uploads_.empty()) {
    Upload up = std::move(uploads_.front());
    uploads_.pop_front();
    if (renderer && up.half) renderer->textures().TakeHalved(*up.sprite, std::move(*up.half));
    else if (renderer) renderer->TextureFor(*up.sprite);  // the sprite lets its pixels go once uploaded
    else up.sprite->ReleasePixels();                      // nothing draws after all: the alpha stays
    --up.job->remaining_;
    if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= kUploadBudgetMs)
      break;
  }
  // Completions last, each once; a completion may start another set.
  std::vector<std::shared_ptr<Job>> finished;
  for (const auto& job : jobs_)
    if (job->remaining_ == 0) finished.push_back(job);
  std::erase_if(jobs_, [](const std::shared_ptr<Job>& j) { return j->remaining_ == 0; });
  for (const auto& job : finished) {
    std::function<void()> done = std::move(job->onDone_);
    job->onDone_ = nullptr;
    if (done) done();
  }
}

std::optional<PicturePreload::Upload> PicturePreload::Take(Result& r) {
  Resources& res = engine_.resources();
  Renderer* renderer = engine_.rendererIfMade();
  // A sprite that is already on the device needs nothing; one that found its pixels some
  // other way while these were on their way keeps its own, and still goes up.
  auto give = [renderer, &r](const std::shared_ptr<const Sprite>& s, std::optional<Image>& pixels) -> std::optional<Upload> {
    if (renderer && renderer->textures().Holds(*s)) return std::nullopt;
    if (!s->hasPixels() && pixels) s->AttachPixels(std::move(*pixels));
    if (s->hasPixels()) return Upload{s, r.task.job, std::nullopt};
    if (r.half) return Upload{s, r.task.job, std::move(r.half)};
    return std::nullopt;
  };
  const Task& t = r.task;
  // A known sprite's pixels (a failure is reported by the sprite when it next needs them).
  if (t.source) return give(t.known, r.pixels);
  if (!r.picture) {
    res.ReportError(t.path, r.error);
    ++t.job->failed_;
    return std::nullopt;
  }
  // The game may have loaded it itself while it was on its way.
  if (std::shared_ptr<Sprite> cached = res.Cached<Sprite>(t.path)) {
    kept_.push_back(cached);
    return give(cached, r.picture->pixels);
  }
  std::shared_ptr<Sprite> sprite = Sprite::FromPicture(std::move(*r.picture), t.path);
  res.Insert<Sprite>(t.path, sprite);
  kept_.push_back(sprite);
  std::optional<Image> none;  // its pixels, if decoded, went with the picture
  return give(sprite, none);
}

}  // namespace rp
