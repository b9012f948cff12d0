#pragma once
// Runs the engine's routines: starts them, resumes them where the frame loop says
// (ResumeFrame after Update, ResumeEndOfFrame after drawing) and ends them. A routine is
// destroyed, never to be resumed, when stopped, when it ends, when its owner component is
// destroyed (or asked to be) or when the owner's object is inactive in the hierarchy.
// Destroying the scheduler destroys every pending frame.
#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"

namespace rp {

class Engine;
class Component;
struct RoutineTask;

class Routines {
 public:
  explicit Routines(Engine& engine);
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;
  ~Routines();

  // Runs `routine` at once up to its first wait, then resumes it from the frame loop while
  // `owner` lives and its object is active. Refused (with a warning) on an inactive owner.
  RoutineHandle Start(Component& owner, Routine routine);
  // A routine owned by no component: it lives until it ends, is stopped or the engine goes.
  RoutineHandle Start(Routine routine);
  // Stops every routine `owner` started.
  void StopAll(const Component& owner);

  // Resumes routines waiting for the next frame, seconds or a condition (after Update).
  void ResumeFrame();
  // Resumes routines waiting for the end of the frame (after drawing).
  void ResumeEndOfFrame();

 private:
  friend class RoutineHandle;
  friend struct RoutineTask;

  RoutineHandle Launch(const Component* owner, Routine routine);
  void Resume(RoutineTask& task);
  // Destroys the frames now, or at the next suspension when they are running.
  void Finish(RoutineTask& task);
  bool OwnerGone(const RoutineTask& task) const;
  long frame() const;
  void Compact();

  Engine& engine_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  int passDepth_ = 0;  // inside a resume pass: ended tasks stay listed until it is over
  bool shuttingDown_ = false;
};

}  // namespace rp
