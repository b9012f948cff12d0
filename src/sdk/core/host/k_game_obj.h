#pragma once
// KGameObj: the SDK's host, living as long as the SDK. The game feeds it its frames and
// its focus, pause and quit changes; it turns them into three events: OnUpdate every
// frame, OnGameStop when the game goes to the background (focus lost, pause, quit) and
// OnGameContinue when it comes back. Stop and continue alternate: a second stop while
// stopped raises nothing, and the game starts as running, so the first focus gain after
// launch raises nothing either. After the stop handlers, every terminal service runs (the
// data pool writes its file); before the continue handlers, every pioneer service runs
// (the main-thread service records its thread). The host also advances its sequences one
// step a frame. Main thread only, except the events' Add and Remove.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "sdk/core/host/i_pioneer_service.h"
#include "sdk/core/host/i_terminal_service.h"
#include "sdk/core/host/k_event.h"

namespace kovrin {

class Sequence;

class KGameObj {
 public:
  KGameObj() = default;
  KGameObj(const KGameObj&) = delete;
  KGameObj& operator=(const KGameObj&) = delete;

  KEvent<> OnGameStop{"OnGameStop"};
  KEvent<> OnGameContinue{"OnGameContinue"};
  KEvent<> OnUpdate{"OnUpdate"};

  // False once the game has started quitting.
  bool ApplicationRunning() const { return applicationRunning_; }
  // True between a game stop and the next continue.
  bool gameStop() const { return gameStop_; }

  // Services called around stop and continue; they must outlive the host's use of them.
  void AddPioneerService(IPioneerService& service) { pioneers_.push_back(&service); }
  void AddTerminalService(ITerminalService& service) { terminals_.push_back(&service); }

  // One frame: raises OnUpdate, then advances every running sequence by one step.
  void Update();
  void OnApplicationFocus(bool hasFocus);
  void OnApplicationPause(bool paused);
  // The game is quitting: stops for good.
  void OnApplicationQuit();

  // Runs `sequence` from the next frame on, one step a frame; `onEnd` runs once when it
  // is done (whether it succeeded or failed).
  void StartSequence(std::shared_ptr<Sequence> sequence, std::function<void()> onEnd = {});
  size_t RunningSequences() const { return sequences_.size(); }

 private:
  void CheckGameStop();
  void CheckGameContinue();

  struct Running {
    std::shared_ptr<Sequence> sequence;
    std::function<void()> onEnd;
  };
  std::atomic<bool> applicationRunning_{true};
  std::atomic<bool> gameStop_{false};
  std::vector<IPioneerService*> pioneers_;
  std::vector<ITerminalService*> terminals_;
  std::vector<Running> sequences_;
  std::vector<Running> started_;  // started during a frame; joined at its end
};

}  // namespace kovrin
