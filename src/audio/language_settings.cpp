/*
 * Chooses, applies and stores the game's language in the engine's prefs. ChooseAtStart only
 * returns a name and leaves setting it to the caller, while Apply both switches the text service
 * and stores the name.
 */
#include "audio/language_settings.h"

#include "audio/language_switcher.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/localization/localization.h"

namespace rp {

std::string LanguageSettings::FirstStartLanguage(const std::string& _systemLanguage) {
  // The first start offers exactly the languages of the switcher, under the same names.
  return LanguageSwitcher::IndexOf(_systemLanguage) >= 0 ? _systemLanguage : kDefaultLanguage;
}

std::string LanguageSettings::ChooseAtStart(Engine& engine) {
  Prefs& prefs = engine.prefs();
  // The presence of LANGUAGE_KEY alone marks a start as not the first; its value is not read here.
  if (prefs.HasKey(LANGUAGE_KEY)) return prefs.GetString(SAVE_LANGUAGE, kDefaultLanguage);
  const std::string language = FirstStartLanguage(engine.config().systemLanguage);
  Log().info("first start on a device in {}: the game speaks {}", engine.config().systemLanguage, language);
  prefs.SetString(SAVE_LANGUAGE, language);
  prefs.SetInt(LANGUAGE_KEY, 0);
  prefs.Save();
  return language;
}

void LanguageSettings::Apply(Engine& engine, const std::string& _language) {
  Localization::Of(engine).SetCurrentLanguage(_language);
  Prefs& prefs = engine.prefs();
  // The switcher applies its entry again on opening, so an unchanged name skips the write and the
  // flush.
  if (prefs.HasKey(SAVE_LANGUAGE) && prefs.GetString(SAVE_LANGUAGE) == _language) return;
  prefs.SetString(SAVE_LANGUAGE, _language);
  prefs.Save();
}

}  // namespace rp
