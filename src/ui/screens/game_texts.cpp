#include "ui/screens/game_texts.h"

#include <optional>

#include "platform/localization/localization.h"

namespace rp {

namespace {

// The word of `key` in the player's language and the number after a blank, or the English
// word when the table has none.
std::string WordAndNumber(Engine& engine, const char* key, int _number) {
  std::optional<std::string> word = Localization::Of(engine).GetTranslation(key);
  return (word ? *word : std::string(key)) + " " + std::to_string(_number);
}

}  // namespace

std::string LevelLabel(Engine& engine, int _level) { return WordAndNumber(engine, "Level", _level); }

std::string CollectLabel(Engine& engine, int _coins) { return WordAndNumber(engine, "Collect", _coins); }

std::string LikesLabel(Engine& engine, int _likes) {
  std::string words = Localization::Of(engine).GetTranslationOr("Likes", "{0} LIKES");
  const size_t at = words.find("{0}");
  if (at == std::string::npos) return words + " " + std::to_string(_likes);
  return words.replace(at, 3, std::to_string(_likes));
}

std::string SeeYouSoonText(Engine& engine) {
  return Localization::Of(engine).GetTranslationOr("SeeYouSoon", "See you soon");
}

}  // namespace rp
