#pragma once
// The texts the screens build from a number: "Level 3" (home, story list, salon items) and
// "Collect 50" (step-done and end screens, bonus result), in the player's language, or in
// English when the language has no such text.
#include <string>

namespace rp {

class Engine;

std::string LevelLabel(Engine& engine, int _level);
std::string CollectLabel(Engine& engine, int _coins);

}  // namespace rp
