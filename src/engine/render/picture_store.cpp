/*
 * Answers lookups from a source's content hash to its compiled picture record, out of an index
 * held in memory. Find and size both go through Read, which loads the index the first time either
 * is called; a missing or refused index leaves the map empty, so lookups then find nothing.
 * ParseIndex and IndexText are the two directions of one format and have to change together, along
 * with the version number.
 */
#include "engine/render/picture_store.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content_hash.h"
#include "engine/log.h"

namespace rp {

namespace {
// A file of the folder itself, never one elsewhere.
bool SafeFileName(const std::string& name) { return name.find('/') == std::string::npos && name.find("..") == std::string::npos; }

constexpr int kIndexVersion = 3;  // 2: the drawn cells of large pictures; 3: their half-size copies
}

// Trailing slashes go so that joined paths get a single separator: "out/pics//" becomes
// "out/pics", while a lone "/" stays.
PictureStore::PictureStore(std::string folder) : folder_(std::move(folder)) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::optional<CompiledPicture> PictureStore::Find(uint64_t hash) const {
  Read();
  auto it = pictures_.find(hash);
  if (it == pictures_.end()) return std::nullopt;
  return it->second;
}

size_t PictureStore::size() const {
  Read();
  return pictures_.size();
}

void PictureStore::Read() const {
  // Callers arriving during the first read wait for it to end; afterwards the map is not changed
  // again, which is why lookups take no lock. A failed read also counts as the one read and is not
  // retried.
  std::call_once(read_, [this] {
    if (folder_.empty()) return;
    const std::string path = folder_ + "/" + kIndexFile;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      // A build without compiled pictures (a cross build, say) still runs from the sources.
      Log().info("pictures: no compiled pictures at {}; pictures are drawn from their sources", path);
      return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseIndex(text.str(), pictures_, error)) {
      // Entries ahead of a malformed one are already in the map, so it is emptied to keep the
      // index all or nothing.
      pictures_.clear();
      Log().error("pictures: {}: {}; pictures are drawn from their sources", path, error);
    }
  });
}

bool PictureStore::ParseIndex(const std::string& text, std::map<uint64_t, CompiledPicture>& out, std::string& error) {
  out.clear();
  // With exceptions off, unreadable text yields a discarded value, which fails the is_object test
  // below.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object() || root.value("version", 0) != kIndexVersion || !root.contains("pictures") ||
      !root["pictures"].is_object()) {
    error = "not a picture index of version " + std::to_string(kIndexVersion);
    return false;
  }
  for (const auto& [key, entry] : root["pictures"].items()) {
    uint64_t hash = 0;
    const auto parsed = std::from_chars(key.data(), key.data() + key.size(), hash, 16);
    // from_chars stops at the first character that is not a hex digit, so the end pointer must be
    // checked too; "00000000000000ff" gives 255.
    bool ok = key.size() == 16 && parsed.ec == std::errc() && parsed.ptr == key.data() + key.size();
    CompiledPicture p;
    if (ok && entry.is_object()) {
      const auto& canvas = entry.value("canvas", nlohmann::json());
      const auto& content = entry.value("content", nlohmann::json());
      ok = entry.value("file", "") != "" && canvas.is_array() && canvas.size() == 2 && content.is_array() &&
           content.size() == 4;
      for (const auto* list : {&canvas, &content})
        if (ok)
          for (const auto& n : *list) ok = ok && n.is_number_integer();
      if (ok) {
        p.file = entry["file"].get<std::string>();
        p.source = entry.value("source", "");
        p.canvas = {canvas[0].get<int>(), canvas[1].get<int>()};
        p.content = {content[0].get<int>(), content[1].get<int>(), content[2].get<int>(), content[3].get<int>()};
        p.opaque = entry.value("opaque", false);
        p.cells = entry.value("cells", "");
        p.halfFile = entry.value("half", "");
        // The content must lie inside the canvas: on a width of 100, x 10 with w 90 passes and w
        // 91 is refused.
        ok = SafeFileName(p.file) && (p.halfFile.empty() || SafeFileName(p.halfFile)) && p.canvas.x > 0 &&
             p.canvas.y > 0 && !p.content.Empty() && p.content.x >= 0 && p.content.y >= 0 &&
             p.content.x + p.content.w <= p.canvas.x && p.content.y + p.content.h <= p.canvas.y;
      }
    }
    if (!ok) {
      error = "entry \"" + key + "\" is malformed";
      return false;
    }
    out[hash] = std::move(p);
  }
  return true;
}

std::string PictureStore::IndexText(const std::map<uint64_t, CompiledPicture>& pictures) {
  nlohmann::ordered_json list = nlohmann::ordered_json::object();
  for (const auto& [hash, p] : pictures)
    list[ContentHashText(hash)] = {{"file", p.file},
                                   {"source", p.source},
                                   {"canvas", {p.canvas.x, p.canvas.y}},
                                   {"content", {p.content.x, p.content.y, p.content.w, p.content.h}},
                                   {"opaque", p.opaque}};
  // Optional keys are written only when filled; ParseIndex reads an absent one as empty.
  for (const auto& [hash, p] : pictures)
    if (!p.cells.empty()) list[ContentHashText(hash)]["cells"] = p.cells;
  for (const auto& [hash, p] : pictures)
    if (!p.halfFile.empty()) list[ContentHashText(hash)]["half"] = p.halfFile;
  nlohmann::ordered_json root = {{"version", kIndexVersion}, {"pictures", list}};
  return root.dump(1) + "\n";
}

}  // namespace rp
