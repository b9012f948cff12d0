#pragma once
// AdsLevel: the analytics level counter ("LEVEL_GAME_QUINTARA"), which counts the levels
// completed for analytics only and is independent of the story level. The ad manager owns
// the key; until it exists the counter is read here straight from the preference store.
namespace rp {

class Engine;

class AdsLevel {
 public:
  static constexpr const char* KEY_LEVEL = "LEVEL_GAME_QUINTARA";

  // The stored counter (0 when absent).
  static int LEVEL(Engine& engine);
};

}  // namespace rp
