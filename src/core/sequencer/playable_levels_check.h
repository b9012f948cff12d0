#pragma once
// PlayableLevelsCheck: the content check (--validate) that every story level can be played
// to its end. For each level of the game manager's list in the main scene: the character
// has its controller and its level script; every action kind of the script is played by a
// tool family (with a tool or without); and every tool can finish on that character, as
// its family judges (an acne stick that waits for more pimples than the face has cannot),
// as can every kind played without a tool (glasses to swipe off need glasses on the face).
// Templates are built without waking anything. Each problem is logged as an error naming
// the file and the JSON path.
#include <string>

namespace rp {

class Engine;

class PlayableLevelsCheck {
 public:
  // Checks the levels of the game whose main scene is `mainScene` (a resource path); the
  // engine's tool families must be added.
  static void Run(Engine& engine, const std::string& mainScene);
};

}  // namespace rp
