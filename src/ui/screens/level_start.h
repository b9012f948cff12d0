#pragma once
// How a story level begins, shared by the loading screen (the first launch), the home
// screen's start button and the story list. Call these while a transition covers the
// screen.
namespace rp {

class Engine;

// Reports the start of `_level`: "start_level_N" with "replay" (yes when its record is
// marked replayable), the level-start event with the coin balance, the debug line; and
// starts the play-time count.
void LogLevelStart(Engine& engine, int _level);
// A level played from scratch: the coin counter goes and the level's story plays; in a game
// without stories the makeover screen comes up at once (as after a story).
void StartLevelFromStory(Engine& engine, int _level);
// A level played on from its saved progress: the makeover screen, the gameplay background
// and the level's character come up, and the character restores what was done.
void ResumeLevel(Engine& engine, int _level);

}  // namespace rp
