#include "platform/localization/localization_table.h"

#include <algorithm>

#include "engine/resources.h"

namespace rp {

namespace {

constexpr const char* kKeyColumn = "Key";

}  // namespace

std::shared_ptr<LocalizationTable> LocalizationTable::FromJson(const nlohmann::json& root, std::string& error,
                                                               std::vector<std::string>* problems) {
  auto note = [problems](std::string what) {
    if (problems) problems->push_back(std::move(what));
  };
  if (!root.is_object()) {
    error = "the table must be a JSON object with \"columns\" and \"rows\"";
    return nullptr;
  }
  const auto columns = root.find("columns");
  if (columns == root.end() || !columns->is_array() || columns->empty() || !(*columns)[0].is_string() ||
      (*columns)[0].get<std::string>() != kKeyColumn) {
    error = "columns: must be a list of names starting with \"Key\"";
    return nullptr;
  }
  auto table = std::make_shared<LocalizationTable>();
  for (size_t i = 1; i < columns->size(); ++i) {
    const nlohmann::json& name = (*columns)[i];
    if (!name.is_string() || name.get<std::string>().empty()) {
      error = "columns/" + std::to_string(i) + ": a language column needs a name";
      return nullptr;
    }
    if (table->HasLanguage(name.get<std::string>())) {
      error = "columns/" + std::to_string(i) + ": the language \"" + name.get<std::string>() + "\" appears twice";
      return nullptr;
    }
    table->languages_.push_back(name.get<std::string>());
  }
  const auto rows = root.find("rows");
  if (rows == root.end() || !rows->is_array()) {
    error = "rows: must be a list of rows";
    return nullptr;
  }
  for (size_t r = 0; r < rows->size(); ++r) {
    const nlohmann::json& row = (*rows)[r];
    const std::string where = "rows/" + std::to_string(r);
    if (!row.is_array() || row.empty() || !row[0].is_string() || row[0].get<std::string>().empty()) {
      note(where + ": a row is a list starting with its key; skipped");
      continue;
    }
    const std::string key = row[0].get<std::string>();
    if (row.size() > table->languages_.size() + 1) {
      note(where + ": \"" + key + "\" has more cells than there are languages; skipped");
      continue;
    }
    if (table->rows_.count(key)) {
      note(where + ": \"" + key + "\" appears again; the first row is kept");
      continue;
    }
    std::vector<std::string> texts(table->languages_.size());
    bool good = true;
    for (size_t c = 1; c < row.size(); ++c) {
      if (!row[c].is_string()) {
        note(where + "/" + std::to_string(c) + ": \"" + key + "\" in " + table->languages_[c - 1] +
             " is not a text; the row is skipped");
        good = false;
        break;
      }
      texts[c - 1] = row[c].get<std::string>();
    }
    if (good) table->rows_.emplace(key, std::move(texts));
  }
  return table;
}

std::shared_ptr<LocalizationTable> LocalizationTable::LoadResource(Resources& resources, const std::string& path,
                                                                   std::string& error) {
  std::optional<nlohmann::json> json = resources.LoadJson(path, error);
  if (!json) return nullptr;
  std::vector<std::string> problems;
  std::string what;
  std::shared_ptr<LocalizationTable> table = FromJson(*json, what, &problems);
  const std::string name = resources.DisplayName(path);
  if (!table) {
    error = name + ": " + what;
    return nullptr;
  }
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
  const std::string& text = row->second[size_t(column - languages_.begin())];
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace rp
