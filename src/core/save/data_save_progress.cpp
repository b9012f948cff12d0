/*
 * Turns the list of level records into one JSON text and back. Writing hands each record to its
 * own AppendJson; reading walks the list in order and lets DataIdSaveMakeUp::Read fill each
 * record. A text that is unusable as a whole comes back as the string of the variant, while
 * trouble inside one entry only adds a warning.
 */
#include "core/save/data_save_progress.h"

#include <algorithm>

#include "engine/json_error.h"

namespace rp {

DataSaveProgress DataSaveProgress::NewRecords(int levels) {
  DataSaveProgress root;
  // The clamp comes before the cast: -1 turned straight into size_t would ask for an enormous
  // list.
  root.dataSaveProgress.resize(size_t(std::max(levels, 0)));
  return root;
}

std::string DataSaveProgress::ToJson() const {
  std::string out;
  // One record is about 250 characters; reserving avoids regrowing on every save.
  out.reserve(24 + dataSaveProgress.size() * 260);
  out += "{\"dataSaveProgress\":[";
  for (size_t i = 0; i < dataSaveProgress.size(); ++i) {
    if (i) out += ',';
    dataSaveProgress[i].AppendJson(out);
  }
  out += "]}";
  return out;
}

std::variant<DataSaveProgress, std::string> DataSaveProgress::Parse(const std::string& text,
                                                                   std::vector<std::string>* warnings) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return DescribeParseError(e);
  }
  if (!root.is_object()) return std::string("/: expected an object");
  DataSaveProgress out;
  auto list = root.find("dataSaveProgress");
  if (list == root.end()) return out;  // a missing field reads as empty
  if (!list->is_array()) return std::string("/dataSaveProgress: expected a list");
  out.dataSaveProgress.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string level = "level " + std::to_string(i + 1) + ": ";
    const nlohmann::json& node = (*list)[i];
    if (!node.is_object()) {
      if (warnings) warnings->push_back(level + "expected a record; the level starts afresh");
      // A default record keeps the place. Position decides the level, so skipping entry 2 would
      // give level 4's record to level 3.
      out.dataSaveProgress.emplace_back();
      continue;
    }
    std::vector<std::string> problems;
    out.dataSaveProgress.push_back(DataIdSaveMakeUp::Read(node, problems));
    if (warnings)
      for (const std::string& p : problems) warnings->push_back(level + p);
  }
  return out;
}

}  // namespace rp
