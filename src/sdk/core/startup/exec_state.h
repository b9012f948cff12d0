#pragma once
// ExecState: where a one-off SDK process stands (start-up, a configuration update).
namespace kovrin {

enum class ExecState : int { NotStarted = 0, Processing = 1, Succeed = 2, Failed = 3 };

struct ExecStates {
  // A process in this state may be started (again).
  static bool CanStart(ExecState state) { return state == ExecState::NotStarted || state == ExecState::Failed; }
};

}  // namespace kovrin
