/*
 * Loads the popup's language table from a JSON resource and looks up rows in it. LoadResource
 * checks every row before it returns a table, so Find works on rows whose four texts were all
 * present in the file.
 */
#include "sdk/force_update/kovrin_popup_force_update_language.h"

#include "engine/resources.h"

namespace kovrin {

// The pointer leads into localizeInfos, so it holds only while the table lives and that vector is
// not changed.
const LocalizeInfo* KovrinPopupForceUpdateLanguage::Find(const std::string& language) const {
  for (const LocalizeInfo& row : localizeInfos) {
    if (row.Language == language) return &row;
  }
  return nullptr;
}

std::shared_ptr<KovrinPopupForceUpdateLanguage> KovrinPopupForceUpdateLanguage::LoadResource(
    rp::Resources& resources, const std::string& path, std::string& error) {
  std::optional<nlohmann::json> json = resources.LoadJson(path, error);
  if (!json) return nullptr;
  const std::string file = resources.DisplayName(path);
  auto rows = json->find("localizeInfos");
  // An empty list passes and gives a table in which Find returns null for every language.
  if (!json->is_object() || rows == json->end() || !rows->is_array()) {
    error = file + ": /localizeInfos: a list of languages is needed";
    return nullptr;
  }
  auto table = std::make_shared<KovrinPopupForceUpdateLanguage>();
  for (size_t i = 0; i < rows->size(); ++i) {
    const nlohmann::json& row = (*rows)[i];
    LocalizeInfo info;
    for (auto [key, field] : {std::pair<const char*, std::string*>{"Language", &info.Language},
                              {"Cancel", &info.Cancel}, {"Update", &info.Update}, {"Title", &info.Title}}) {
      // Keys are checked in the order listed, and the first bad one rejects the whole table. The
      // index counts from 0: a third row without a title reports "/localizeInfos/2/Title".
      auto it = row.is_object() ? row.find(key) : row.end();
      if (!row.is_object() || it == row.end() || !it->is_string()) {
        error = file + ": /localizeInfos/" + std::to_string(i) + "/" + key + ": a text is needed";
        return nullptr;
      }
      *field = it->get<std::string>();
    }
    table->localizeInfos.push_back(std::move(info));
  }
  return table;
}

}  // namespace kovrin
