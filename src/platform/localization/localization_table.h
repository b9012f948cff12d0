#pragma once
// LocalizationTable: every text of the game, one row per key and one column per language,
// as authored in the built-in resources ("Localization/Texts"):
//   {"columns": ["Key", "English", ...], "rows": [["Level", "Level", ...], ...]}
// A row may be shorter than the header (its missing cells have no text in those
// languages); an empty cell has no text either. A bad row is a content error: it is
// reported and skipped, and the rest of the table is kept.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rp {

class Resources;

class LocalizationTable {
 public:
  static constexpr const char* kResourceKind = "localization table";

  // Loadable through Resources::Load<LocalizationTable>(path). A file whose header is
  // unusable fails; a bad row is reported as an error (through `resources`) and skipped.
  static std::shared_ptr<LocalizationTable> LoadResource(Resources& resources, const std::string& path, std::string& error);
  // Builds a table from its JSON form; `problems` collects the rows that were skipped
  // ("rows/3: ..."). Null (with `error`) when the header is unusable.
  static std::shared_ptr<LocalizationTable> FromJson(const nlohmann::json& root, std::string& error,
                                                     std::vector<std::string>* problems = nullptr);

  // The language columns, in table order.
  const std::vector<std::string>& languages() const { return languages_; }
  bool HasLanguage(const std::string& language) const;
  // The key's text in that language; nullopt when the key, the language or the cell is
  // missing.
  std::optional<std::string> Find(const std::string& key, const std::string& language) const;
  size_t size() const { return rows_.size(); }

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>> rows_;  // key -> one text per language ("" = none)
};

}  // namespace rp
