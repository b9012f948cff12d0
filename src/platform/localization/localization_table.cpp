/*
 * Builds the text table from CSV and answers lookups in it. LoadResource reads the file and passes
 * its text to FromCsv, which treats the header strictly and the rows leniently: a bad header gives
 * no table, a bad row only a note. Those notes are then reported through the resources. Every
 * stored row has exactly one text per language, and Find relies on that when it uses a language's
 * position as the index into a row.
 */
#include "platform/localization/localization_table.h"

#include <algorithm>

#include "engine/resources.h"
#include "platform/localization/csv_reader.h"

namespace rp {

namespace {

constexpr const char* kKeyColumn = "Key";

bool AllEmpty(const std::vector<std::string>& cells, size_t from) {
  // The start is clamped to the end, so a row shorter than `from` counts as empty there.
  return std::all_of(cells.begin() + long(std::min(from, cells.size())), cells.end(),
                     [](const std::string& cell) { return cell.empty(); });
}

}  // namespace

std::shared_ptr<LocalizationTable> LocalizationTable::FromCsv(std::string_view text, std::string& error,
                                                              std::vector<std::string>* problems) {
  auto note = [problems](std::string what) {
    if (problems) problems->push_back(std::move(what));
  };
  std::optional<std::vector<CsvReader::Record>> records = CsvReader::Parse(text, error);
  if (!records) return nullptr;
  if (records->empty() || records->front().fields.empty() || records->front().fields[0] != kKeyColumn) {
    error = "line 1: the header must name the columns, starting with \"Key\"";
    return nullptr;
  }
  auto table = std::make_shared<LocalizationTable>();
  const std::vector<std::string>& header = records->front().fields;
  size_t columns = header.size();
  while (columns > 1 && header[columns - 1].empty()) --columns;  // a spreadsheet's trailing empty columns
  for (size_t i = 1; i < columns; ++i) {
    const std::string& name = header[i];
    if (name.empty()) {
      error = "line 1: column " + std::to_string(i + 1) + " needs a language name";
      return nullptr;
    }
    // Find stops at the first matching name, so a second column of the same name could never be
    // reached.
    if (table->HasLanguage(name)) {
      error = "line 1: the language \"" + name + "\" appears twice";
      return nullptr;
    }
    table->languages_.push_back(name);
  }
  for (size_t r = 1; r < records->size(); ++r) {
    const CsvReader::Record& row = (*records)[r];
    const std::string where = "line " + std::to_string(row.line);
    if (AllEmpty(row.fields, 0)) continue;  // an empty spreadsheet row
    // Safe to index: a row without fields counts as all empty and was skipped above.
    const std::string& key = row.fields[0];
    if (key.empty()) {
      note(where + ": a row needs its key in the first column; skipped");
      continue;
    }
    // The 1 is for the key column. With two languages, a text in the fourth cell rejects the row,
    // while empty cells there do no harm.
    if (!AllEmpty(row.fields, table->languages_.size() + 1)) {
      note(where + ": \"" + key + "\" has more cells than there are languages; skipped");
      continue;
    }
    if (table->rows_.count(key)) {
      note(where + ": \"" + key + "\" appears again; the first row is kept");
      continue;
    }
    // Sized by the languages, not by the row, so a short row gets empty texts at its end. With
    // three languages, "Level,Level" is stored as "Level", "", "".
    std::vector<std::string> texts(table->languages_.size());
    for (size_t c = 1; c < row.fields.size() && c <= texts.size(); ++c) texts[c - 1] = row.fields[c];
    table->rows_.emplace(key, std::move(texts));
  }
  return table;
}

std::shared_ptr<LocalizationTable> LocalizationTable::LoadResource(Resources& resources, const std::string& path,
                                                                   std::string& error) {
  const std::string name = resources.DisplayName(path);
  std::optional<std::string> text = resources.ReadText(path);
  if (!text) {
    error = name + ": no such file";
    return nullptr;
  }
  std::vector<std::string> problems;
  std::string what;
  std::shared_ptr<LocalizationTable> table = FromCsv(*text, what, &problems);
  if (!table) {
    error = name + ": " + what;
    return nullptr;
  }
  // Reached only when the table was built; with an unusable header the caller gets that single
  // error instead.
  for (const std::string& problem : problems) resources.ReportError(path, name + ": " + problem);
  return table;
}

bool LocalizationTable::HasLanguage(const std::string& language) const {
  return std::find(languages_.begin(), languages_.end(), language) != languages_.end();
}

std::optional<std::string> LocalizationTable::Find(const std::string& key, const std::string& language) const {
  const auto column = std::find(languages_.begin(), languages_.end(), language);
  const auto row = rows_.find(key);
  if (column == languages_.end() || row == rows_.end()) return std::nullopt;
  // Column positions leave out the key: the first language is 0, matching texts[c - 1] in FromCsv.
  const std::string& text = row->second[size_t(column - languages_.begin())];
  if (text.empty()) return std::nullopt;
  return text;
}

std::vector<std::string> LocalizationTable::keys() const {
  std::vector<std::string> all;
  // The map iterates in key order, which is what sorts the result.
  for (const auto& [key, texts] : rows_) all.push_back(key);
  return all;
}

}  // namespace rp
