#pragma once
// What the game learns about itself and the device: the system language, the per-user
// data folder, and opening a link. The app version and identifier are EngineConfig's
// appVersion and appIdentifier.
//
// Where the data folder comes from is decided here and only here: an Engine built with
// an empty EngineConfig::dataDir keeps its preferences in memory (what tests want); the
// game executable calls ApplyDeviceDefaults, which fills an empty dataDir with the
// per-user folder and takes the device's language.
#include <string>
#include <string_view>

namespace rp {

class Engine;
struct EngineConfig;

class AppInfo {
 public:
  // English name of the language of a locale code ("vi", "vi_VN", "pt-BR" -> "Vietnamese",
  // "Portuguese"); "Unknown" for a code outside the table.
  static std::string LanguageName(std::string_view localeCode);
  // The device's first preferred language as LanguageName spells it: SDL's preferred
  // locales, else the LANG variable ("Unknown" when neither says anything usable).
  static std::string SystemLanguage();
  // The per-user folder for preferences, saves and the album (created when missing);
  // a folder "rouge-parlor-data" in the working folder when the system offers none.
  static std::string DefaultDataDir();
  // For the game executable: an empty dataDir becomes DefaultDataDir(), and
  // systemLanguage becomes SystemLanguage().
  static void ApplyDeviceDefaults(EngineConfig& config);
  // Opens a web or store link (http, https, market) in the system's handler; headless
  // engines only log it. Other schemes are refused and logged. True when handed over.
  static bool OpenLink(Engine& engine, const std::string& url);
};

}  // namespace rp
