/*
 * Supplies device facts for the engine's configuration and opens links outside the game.
 * ApplyDeviceDefaults draws on two lookups that each have a fallback: the language goes from SDL
 * to the LANG variable to "Unknown", and the data folder from SDL's per-user path to a folder
 * under the working directory. OpenLink is independent of them and needs a running engine.
 */
#include "engine/app_info.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"

namespace rp {

namespace {

// ISO 639-1 codes of the languages a device may report, with their English names.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},    {"et", "Estonian"},   {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},
    {"fil", "Filipino"},  {"fo", "Faroese"},    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},
    {"hr", "Croatian"},   {"hu", "Hungarian"},  {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},    {"iw", "Hebrew"},     {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"},
    {"lv", "Latvian"},    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},    {"sv", "Swedish"},    {"th", "Thai"},
    {"tl", "Filipino"},   {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string AppInfo::LanguageName(std::string_view localeCode) {
  // Region, encoding and modifier are cut off: "pt_BR.UTF-8" becomes "pt" and gives Portuguese.
  // Without a separator, end is npos and the whole code is kept.
  size_t end = localeCode.find_first_of("_-.@");
  std::string code(localeCode.substr(0, end));
  // std::tolower is undefined for negative values, hence the unsigned char parameter.
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const auto& [iso, name] : kLanguages)
    if (iso == code) return std::string(name);
  return "Unknown";
}

std::string AppInfo::SystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name = "Unknown";
  // SDL ends its list with an entry whose language is null, so an empty list has a null first
  // entry.
  if (locales && locales[0].language) {
    name = LanguageName(locales[0].language);
  } else if (const char* lang = std::getenv("LANG"); lang && *lang) {
    name = LanguageName(lang);  // the system's own setting when SDL reports none
  }
  // The name is a copy by now, so the list can be released.
  SDL_free(locales);
  return name;
}

std::string AppInfo::DefaultDataDir() {
  if (char* path = SDL_GetPrefPath("RougeParlor", "RougeParlor")) {
    std::string dir(path);
    SDL_free(path);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
  }
  std::string fallback = (std::filesystem::current_path() / "rouge-parlor-data").string();
  Log().warn("no per-user data folder ({}); using {}", SDL_GetError(), fallback);
  return fallback;
}

void AppInfo::ApplyDeviceDefaults(EngineConfig& config) {
  // A folder that is already set is kept, while the language is overwritten in every case.
  if (config.dataDir.empty()) config.dataDir = DefaultDataDir();
  config.systemLanguage = SystemLanguage();
}

bool AppInfo::OpenLink(Engine& engine, const std::string& url) {
  const bool allowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
  if (!allowed) {
    Log().error("refused to open link \"{}\": only http, https and market links are opened", url);
    return false;
  }
  Log().info("open link {}", url);
  // Headless runs report success without opening anything, but only after the scheme check, so a
  // refused link fails there as well.
  if (engine.config().headless) return true;
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log().error("could not open link {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace rp
