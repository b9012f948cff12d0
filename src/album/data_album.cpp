/*
 * Turns the album record into JSON text and back, reporting text of the wrong shape through
 * `error` instead of throwing.
 */
#include "album/data_album.h"

#include <nlohmann/json.hpp>

namespace rp {

std::string DataAlbum::ToJson() const {
  nlohmann::json entries = nlohmann::json::array();
  for (const DataItemAlbum& item : dataAlbum) entries.push_back({{"heart", item.heart}});
  return nlohmann::json{{"dataAlbum", entries}}.dump();
}

std::optional<DataAlbum> DataAlbum::Parse(const std::string& text, std::string& error) {
  // The `false` turns exceptions off: bad text comes back as a discarded value.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  const auto list = root.is_object() ? root.find("dataAlbum") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array()) {
    error = "no list \"dataAlbum\"";
    return std::nullopt;
  }
  DataAlbum album;
  for (const nlohmann::json& entry : *list) {
    DataItemAlbum item;
    if (entry.is_object())
      if (auto heart = entry.find("heart"); heart != entry.end() && heart->is_number_integer()) item.heart = heart->get<int>();
    // Pushed whatever the entry's shape, so later indexes don't shift: [5,{"heart":2}] gives two
    // entries, with hearts 0 and 2.
    album.dataAlbum.push_back(item);
  }
  return album;
}

}  // namespace rp
