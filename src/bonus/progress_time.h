#pragma once
// ProgressTime: the bonus turn's timer bar. A countdown empties the bar over the turn's
// length (the first turn of a challenge has a length of its own) and, once the time is up,
// gives a tap and runs doneEndTime.
#include <functional>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_handle.h"

namespace rp {

class UiImage;

class ProgressTime : public Component {
 public:
  Ref<UiImage> barFill;          // its fill shows the time left
  float seconds = 8;             // a turn's length
  float firstTurnSeconds = 12;   // the first turn's length
  std::function<void()> doneEndTime;
  bool isFirstTurn = true;

  void OnEnable() override;

  // Stops a running countdown and starts a new one.
  void CountTimeBar();
  // Stops the countdown and fills the bar.
  void ResetBar();
  // Stops the countdown where it is.
  void StopCountTime();
  bool counting() const { return run_.running(); }

 private:
  Routine Count(float _length);
  RoutineHandle run_;
};

}  // namespace rp
