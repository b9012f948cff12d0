/*
 * Checks the text table in two passes and reports each gap against the table's file. The first
 * pass goes through the switcher's languages and looks for every table key in each. The second
 * takes the keys wanted by code and by the JSON files, gathered by CollectKeys, and looks them up
 * in the default language.
 */
#include "audio/localization_check.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "audio/language_switcher.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/localization/localization_table.h"

namespace rp {

namespace {

// The text keys set on the texts of a template or scene, and its lists of keys.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& keys) {
  // Walks the JSON recursively; a value that is neither object nor array ends the descent, so an
  // empty key adds nothing.
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "_localizationKey" && it->is_string() && !it->get<std::string>().empty()) {
        keys.insert(it->get<std::string>());
      } else if (it.key() == "ListstringText" && it->is_array()) {
        for (const nlohmann::json& key : *it)
          if (key.is_string()) keys.insert(key.get<std::string>());
      } else {
        CollectKeys(*it, keys);
      }
    }
  } else if (node.is_array()) {
    for (const nlohmann::json& item : node) CollectKeys(item, keys);
  }
}

}  // namespace

void LocalizationCheck::Run(Engine& engine) {
  Resources& res = engine.resources();
  const LocalizationTable* table = Localization::Of(engine).table();
  if (!table) return;  // its loading has reported why
  const std::string path = Localization::kTablePath;
  const std::string name = res.DisplayName(path);
  for (const char* language : LanguageSwitcher::languages) {
    if (!table->HasLanguage(language)) {
      res.ReportError(path, name + ": no column for " + language + ", a language of the settings");
      // Without this, a missing column would also give one error for each key in the table.
      continue;
    }
    for (const std::string& key : table->keys())
      if (!table->Find(key, language)) res.ReportError(path, name + ": \"" + key + "\" has no text in " + language);
  }
  // One language is enough here: a key that is in the table but lacks a text elsewhere was already
  // reported by the loop above.
  auto need = [&](const std::string& key, const std::string& where) {
    if (!table->Find(key, Localization::kDefaultLanguage))
      res.ReportError(path, name + ": no \"" + key + "\", which " + where + " asks for");
  };
  for (const char* key : kCodeKeys) need(key, "the game");
  for (const char* folder : {"Templates", "Scenes", "Story"}) {
    for (const std::string& file : res.ListFiles(folder, ".json")) {
      std::string error;
      std::optional<nlohmann::json> json = res.LoadJson(file, error);
      if (!json) continue;  // the file's own check reports it
      // A fresh set for each file reports a key once per file however often it occurs there, and
      // names each file that asks for it.
      std::set<std::string> keys;
      CollectKeys(*json, keys);
      for (const std::string& key : keys) need(key, res.DisplayName(file));
    }
  }
}

}  // namespace rp
