#pragma once
// Routines: C++20 coroutines resumed by the frame loop (next frame, end of frame, after
// seconds of game time), cancellable, dying with their owner.
namespace rp {

class Engine;

class Routines {
 public:
  explicit Routines(Engine& engine) : engine_(engine) {}
  // Resumes routines waiting for the next frame or for elapsed seconds (after Update).
  void ResumeFrame();
  // Resumes routines waiting for the end of the frame (after drawing).
  void ResumeEndOfFrame();

 private:
  Engine& engine_;
};

}  // namespace rp
