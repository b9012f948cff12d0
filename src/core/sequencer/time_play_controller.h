#pragma once
// TimePlayController: how long the current level has taken, in game seconds (paused game
// time does not count). A level's start starts the count; the end screen stops and reads it.
#include "common/singleton_dont_destroy.h"

namespace rp {

class TimePlayController : public SingletonDontDestroy<TimePlayController> {
 public:
  static constexpr const char* kTypeName = "TimePlayController";

  float timeplay = 0;      // seconds counted so far
  bool isPlaying = false;  // counting

  // Restarts the count from 0.
  void StartCountTimePlay();
  // Stops counting; the time reached is kept.
  void EndCompleteTimePlay() { isPlaying = false; }
  // The time counted, truncated to whole seconds.
  int GetTimePlay() const { return int(timeplay); }

  void Update() override;
};

}  // namespace rp
