#pragma once
// Localization: the per-engine text service. It reads the built-in table
// ("Localization/Texts.csv", one column per language) on first use, keeps the current
// language and tells its listeners when the language changes. A lookup fails (nullopt)
// when the key, the language or the key's text in that language is missing; every caller
// decides what to show instead (the key, an English label, the previous text).
#include <memory>
#include <optional>
#include <string>

#include "engine/subject.h"

namespace rp {

class Engine;
class LocalizationTable;

// The language-changed notification; it carries nothing, listeners ask for what they need.
struct LanguageChanged {};

class Localization {
 public:
  static constexpr const char* kTablePath = "Localization/Texts.csv";
  static constexpr const char* kDefaultLanguage = "English";

  // The engine's service; its table is read from the engine's resources on first use (a
  // missing or broken table is reported once and every lookup then fails).
  static Localization& Of(Engine& engine);

  // The language texts are looked up in ("English" until set).
  const std::string& CurrentLanguage() const { return language_; }
  // Sets the language and notifies every listener at once, even when it is unchanged
  // (listeners re-fill their texts either way).
  void SetCurrentLanguage(const std::string& language);
  // Subscribe here (tied to the listener's scene object) to re-fill texts.
  Subject<LanguageChanged>& languageChanged() { return languageChanged_; }

  // The key's text in the current language, or nullopt.
  std::optional<std::string> GetTranslation(const std::string& key) const;
  // The key's text, or `fallback` when the lookup fails.
  std::string GetTranslationOr(const std::string& key, const std::string& fallback) const;

  // Replaces the table (tests; a null table makes every lookup fail).
  void SetTable(std::shared_ptr<const LocalizationTable> table);
  const LocalizationTable* table() const { return table_.get(); }

 private:
  std::shared_ptr<const LocalizationTable> table_;
  std::string language_ = kDefaultLanguage;
  Subject<LanguageChanged> languageChanged_;
  bool loaded_ = false;  // the table has been asked of the resources
};

}  // namespace rp
