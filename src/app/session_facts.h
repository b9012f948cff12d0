#pragma once
// What a session file says about the game it was recorded on: the content's digest and the
// game state's digest at a frame.
#include <string>

#include "app/session_file.h"

namespace rp {

class Engine;

// A digest of the level data and templates under `resourcesDir` (every file below its
// SO_DATA, Templates, Scenes, Characters, Story, Model and Localization folders, by path
// and contents), as 16 hex digits.
std::string ContentVersion(const std::string& resourcesDir);
// The game state that a replay must reach at the same frame: coins, the story counters,
// the completed makeovers, the saved progress record and where the makeover stands.
GameDigest DigestOf(Engine& engine);

}  // namespace rp
