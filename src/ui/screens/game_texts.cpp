#include "ui/screens/game_texts.h"

namespace rp {

std::string LevelLabel(Engine&, int _level) { return "Level " + std::to_string(_level); }

std::string CollectLabel(Engine&, int _coins) { return "Collect " + std::to_string(_coins); }

}  // namespace rp
