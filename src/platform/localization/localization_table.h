#pragma once
// LocalizationTable: every text of the game, one row per key and one column per language,
// as translators keep it in a spreadsheet and save it in the built-in resources
// ("Localization/Texts.csv", comma-separated, UTF-8):
//   Key,English,Indonesian,...
//   Level,Level,Level,...
// A row may be shorter than the header (its missing cells have no text in those
// languages); an empty cell has no text either. A bad row is a content error: it is
// reported and skipped, and the rest of the table is kept.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rp {

class Resources;

class LocalizationTable {
 public:
  static constexpr const char* kResourceKind = "localization table";

  // Loadable through Resources::Load<LocalizationTable>(path). A file whose header is
  // unusable fails; a bad row is reported as an error (through `resources`) and skipped.
  static std::shared_ptr<LocalizationTable> LoadResource(Resources& resources, const std::string& path, std::string& error);
  // Builds a table from its comma-separated text; `problems` collects the rows that were
  // skipped ("line 3: ..."). Null (with `error`) when the text is not readable as CSV or
  // its header is unusable.
  static std::shared_ptr<LocalizationTable> FromCsv(std::string_view text, std::string& error,
                                                    std::vector<std::string>* problems = nullptr);

  // The language columns, in table order.
  const std::vector<std::string>& languages() const { return languages_; }
  bool HasLanguage(const std::string& language) const;
  // The key's text in that language; nullopt when the key, the language or the cell is
  // missing.
  std::optional<std::string> Find(const std::string& key, const std::string& language) const;
  size_t size() const { return rows_.size(); }
  // Every key, in sorted order.
  std::vector<std::string> keys() const;

 private:
  std::vector<std::string> languages_;
  std::map<std::string, std::vector<std::string>> rows_;  // key -> one text per language ("" = none)
};

}  // namespace rp
