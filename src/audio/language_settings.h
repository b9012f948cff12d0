#pragma once
// LanguageSettings: the player's language as stored. "SAVE_LANGUAGE" holds the remembered
// language's name (English by default); "LANGUAGE_KEY" is written once the first start has
// chosen one, and from then on the remembered language is used whatever the device says.
#include <string>

namespace rp {

class Engine;

class LanguageSettings {
 public:
  static constexpr const char* SAVE_LANGUAGE = "SAVE_LANGUAGE";
  static constexpr const char* LANGUAGE_KEY = "LANGUAGE_KEY";
  static constexpr const char* kDefaultLanguage = "English";

  // The language a first start takes on a device in `_systemLanguage` (its English name,
  // "Japanese"): that language when the game offers it, else English.
  static std::string FirstStartLanguage(const std::string& _systemLanguage);
  // The language the game starts in: the remembered one once chosen; on the first start
  // the device's, which is then remembered (and LANGUAGE_KEY written, flushed at once).
  static std::string ChooseAtStart(Engine& engine);
  // Makes `_language` the game's (every text re-fills) and remembers it, flushed at once.
  static void Apply(Engine& engine, const std::string& _language);
};

}  // namespace rp
