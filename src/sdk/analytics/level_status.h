#pragma once
// LevelStatus: how a level play ended, as the level log records it (numbers as stored).
namespace kovrin {

enum class LevelStatus : int { Fail = 0, Pass = 1, ReplayPass = 2, ReplayFail = 3, Skip = 4 };

}  // namespace kovrin
