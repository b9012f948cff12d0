/*
 * Looks texts up in a shared table by key and current language. The table is loaded on the first
 * call to Of, and lookups without one yield nothing.
 */
#include "platform/localization/localization.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/localization/localization_table.h"

namespace rp {

Localization& Localization::Of(Engine& engine) {
  Localization& service = engine.Service<Localization>();
  if (!service.loaded_) {
    // Set before loading, so a table that failed to load is not tried again on each call.
    service.loaded_ = true;
    service.table_ = engine.resources().Load<LocalizationTable>(kTablePath);
  }
  return service;
}

void Localization::SetCurrentLanguage(const std::string& language) {
  // Stored before publishing, so listeners that look up their texts already get the new language.
  language_ = language;
  languageChanged_.Publish(LanguageChanged{});
}

std::optional<std::string> Localization::GetTranslation(const std::string& key) const {
  if (!table_ || key.empty()) return std::nullopt;
  return table_->Find(key, language_);
}

std::string Localization::GetTranslationOr(const std::string& key, const std::string& fallback) const {
  std::optional<std::string> text = GetTranslation(key);
  return text ? *text : fallback;
}

void Localization::SetTable(std::shared_ptr<const LocalizationTable> table) {
  loaded_ = true;
  table_ = std::move(table);
}

}  // namespace rp
