/*
 * Keeps started routines in tasks_ and drives each through a cycle: Launch runs it to its first
 * suspension, the wait it meets is recorded in its RoutineTask, and a later frame pass checks that
 * wait and calls Resume. Endings go through Finish, which leaves the task listed until Compact
 * drops it. Both passes walk by index and hold passDepth_ up meanwhile, because resumed code may
 * start or stop routines.
 */
#include "engine/routine/routines.h"

#include <algorithm>
#include <exception>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/routine/routine_task.h"

namespace rp {

namespace {

// Seconds waits end once what is left is below float noise of the summed frame times.
constexpr float kSecondsSlack = 1e-5f;

void LogFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log().error("routine ended by an exception: {}", e.what());
  } catch (...) {
    Log().error("routine ended by an unknown exception");
  }
}

}  // namespace

Routines::Routines(Engine& engine) : engine_(engine) {}

Routines::~Routines() {
  shuttingDown_ = true;
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto& t : tasks) {
    // Clears the flag so that Finish destroys the frames now instead of leaving a stop request.
    // Start calls made by locals being destroyed are refused, since shuttingDown_ is already set.
    t->executing = false;
    Finish(*t);
  }
}

long Routines::frame() const { return engine_.time().frameCount; }

RoutineHandle Routines::Start(Component& owner, Routine routine) { return Launch(&owner, std::move(routine)); }

RoutineHandle Routines::Start(Routine routine) { return Launch(nullptr, std::move(routine)); }

RoutineHandle Routines::Launch(const Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (shuttingDown_) {
    h.destroy();
    return {};
  }
  if (owner && (owner->destroyRequested() || !owner->gameObject().activeInHierarchy())) {
    Log().warn("routine not started: object \"{}\" is inactive or being destroyed", owner->gameObject().name());
    h.destroy();
    return {};
  }
  auto task = std::make_shared<RoutineTask>();
  task->routines = this;
  task->root = h;
  task->resumeAt = h;
  task->frame = frame();
  if (owner) {
    task->owner = owner;
    task->ownerLife = owner->lifeToken().Watch();
  }
  h.promise().task = task.get();
  tasks_.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Routines::Resume(RoutineTask& task) {
  task.wait = RoutineTask::Wait::Running;
  task.condition = nullptr;
  task.executing = true;
  // resumeAt may be a nested routine's frame. When that one ends, control moves to the routine
  // awaiting it within this same call, so only the root's done() tells that the whole task has
  // ended.
  task.resumeAt.resume();
  task.executing = false;
  if (task.root.done()) {
    if (task.root.promise().error) LogFailure(task.root.promise().error);
    Finish(task);
  } else if (task.stopRequested) {
    Finish(task);
  }
}

void Routines::Finish(RoutineTask& task) {
  if (task.over) return;
  if (task.executing) {
    task.stopRequested = true;
    return;
  }
  // Set before destroy(), so a destructor in the frame that stops this task again returns at the
  // first check.
  task.over = true;
  // Destroying the root frame destroys the nested routines it is awaiting, too.
  if (Routine::Handle root = std::exchange(task.root, {})) root.destroy();
}

bool Routines::OwnerGone(const RoutineTask& task) const {
  if (!task.owner) return false;
  // Checked before owner is dereferenced, as the pointer dangles once the component is freed.
  if (task.ownerLife.expired()) return true;
  return task.owner->destroyRequested() || !task.owner->gameObject().activeInHierarchy();
}

void Routines::StopAll(const Component& owner) {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    std::shared_ptr<RoutineTask> t = tasks_[i];
    if (t->owner == &owner) Finish(*t);
  }
  Compact();
}

void Routines::ResumeFrame() {
  ++passDepth_;
  const long now = frame();
  const float dt = engine_.time().deltaTime;
  const float realDt = engine_.time().unscaledDeltaTime;
  // Routines started during this pass sit past `n`: their first wait begins next frame.
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    // The copy stays valid if a Start inside the resumed code reallocates tasks_.
    std::shared_ptr<RoutineTask> t = tasks_[i];
    if (t->over) continue;
    if (OwnerGone(*t)) {
      Finish(*t);
      continue;
    }
    // A wait begun in frame 10 is first looked at in frame 11. Seconds{0.1f} with frames of 0.05
    // then leaves 0.05 in frame 11 and about 0 in frame 12, where it resumes.
    if (t->frame >= now) continue;
    bool ready = false;
    switch (t->wait) {
      case RoutineTask::Wait::NextFrame: ready = true; break;
      case RoutineTask::Wait::Seconds:
        t->remaining -= dt;
        ready = t->remaining <= kSecondsSlack;
        break;
      case RoutineTask::Wait::SecondsRealtime:
        t->remaining -= realDt;
        ready = t->remaining <= kSecondsSlack;
        break;
      case RoutineTask::Wait::Until: ready = !t->condition || (*t->condition)(); break;
      case RoutineTask::Wait::Running:
      case RoutineTask::Wait::EndOfFrame: break;
    }
    if (ready) Resume(*t);
  }
  --passDepth_;
  Compact();
}

void Routines::ResumeEndOfFrame() {
  ++passDepth_;
  const size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<RoutineTask> t = tasks_[i];
    if (t->over) continue;
    if (OwnerGone(*t)) {
      Finish(*t);
      continue;
    }
    // No frame check, so a wait begun earlier in this same frame ends in this pass.
    if (t->wait == RoutineTask::Wait::EndOfFrame) Resume(*t);
  }
  --passDepth_;
  Compact();
}

void Routines::Compact() {
  if (passDepth_ > 0) return;
  std::erase_if(tasks_, [](const std::shared_ptr<RoutineTask>& t) { return t->over; });
}

}  // namespace rp
