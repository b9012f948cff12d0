#pragma once
// KovrinMain: SDK start-up. Init runs the start-up steps in order (advertising id,
// attribution, remote configuration) as one sequence on the host, a frame at a time, then
// sets InitState to Succeed and raises OnInitComplete once. A step that throws sets Failed
// at once and is abandoned; the steps after it still run and start-up still ends with
// Succeed. Only an error of the sequence itself leaves Failed, after which a later Init
// starts again from the first step. Init is safe to call at any time: while a run is under
// way (also one whose step has just failed) or after success it does nothing, so there is
// only ever one run and one OnInitComplete. Init runs on the main thread; InitState may be
// read anywhere.
#include <atomic>
#include <vector>

#include "sdk/core/host/k_event.h"
#include "sdk/core/sequences/seq_routine.h"
#include "sdk/core/startup/exec_state.h"

namespace kovrin {

class IKInit;
class KGameObj;

class KovrinMain {
 public:
  explicit KovrinMain(KGameObj& host) : host_(host) {}
  KovrinMain(const KovrinMain&) = delete;
  KovrinMain& operator=(const KovrinMain&) = delete;

  // Appends a start-up step; steps run in the order added. The step must outlive this.
  void AddStep(IKInit& step) { steps_.push_back(&step); }
  void Init();
  ExecState InitState() const { return state_; }
  bool InitComplete() const { return state_ == ExecState::Succeed; }
  // Raised once, on the main thread, when start-up succeeds.
  KEvent<> OnInitComplete{"OnInitComplete"};

 private:
  SeqRoutine Run();

  KGameObj& host_;
  std::vector<IKInit*> steps_;
  std::atomic<ExecState> state_{ExecState::NotStarted};
  bool running_ = false;  // a run is under way (main thread)
};

}  // namespace kovrin
