#pragma once
// The texts the screens build in code: "Level 3" (home, story list, salon items), "Collect
// 50" (step-done and end screens, bonus result), "60 LIKES" (bonus result) and "See you
// soon" (home, past the last level), in the player's language, or in English when the
// language has no such text.
#include <array>
#include <string>

namespace rp {

class Engine;

// The table keys these come from.
inline constexpr std::array<const char*, 4> kCodeTextKeys = {"Level", "Collect", "Likes", "SeeYouSoon"};

std::string LevelLabel(Engine& engine, int _level);
std::string CollectLabel(Engine& engine, int _coins);
// The table's words with the number where "{0}" stands ("ЛАЙКИ: 60").
std::string LikesLabel(Engine& engine, int _likes);
std::string SeeYouSoonText(Engine& engine);

}  // namespace rp
