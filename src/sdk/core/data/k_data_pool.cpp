/*
 * Moves the pool between its in-memory dictionary and one JSON file. Load fills the dictionary
 * once, from the constructor, and SaveData writes a snapshot of it back. Saving relies on a change
 * counter: generation_ goes up after the dictionary is changed, and savedGeneration_ holds the
 * count that the last written file covers.
 */
#include "sdk/core/data/k_data_pool.h"

#include <vector>

#include "sdk/core/log/k_logger.h"

namespace kovrin {

KDataPool::KDataPool(std::string persistentDataPath) {
  if (!persistentDataPath.empty()) file_.emplace(std::move(persistentDataPath), kDataFile);
  Load();
}

std::string KDataPool::FilePath() const { return file_ ? file_->GetFilePath() : std::string(); }

void KDataPool::Load() {
  if (!file_) return;
  std::optional<std::string> text = file_->Load();
  if (!text) {
    if (file_->Exists()) CoreLogger().Error("the SDK data file " + file_->GetFilePath() + " could not be read; the pool starts empty");
    return;
  }
  nlohmann::json root;
  std::string problem;
  try {
    root = JsonUtil::Parse(*text);
    if (!root.is_object()) problem = "it does not hold a JSON object";
  } catch (const std::exception& e) {
    problem = std::string("it is not JSON (") + e.what() + ")";
  }
  if (!problem.empty()) {
    const std::string aside = file_->KeepAside();
    CoreLogger().Error("the SDK data file " + file_->GetFilePath() + " was not loaded: " + problem +
                       (aside.empty() ? std::string("; it will be replaced") : "; it was kept aside as " + aside) +
                       " and the pool starts empty");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      // Set is called without Changed, so a freshly loaded pool counts as already saved.
      cache_.Set(key, value.get<std::string>());
    } else if (!value.is_null()) {
      CoreLogger().Warning("the SDK data file " + file_->GetFilePath() + ": the entry \"" + key +
                           "\" is not a JSON text and was dropped");
    }
  }
}

void KDataPool::Delete(const std::string& key) {
  if (cache_.Remove(key)) Changed();
}

bool KDataPool::SaveData() {
  if (!file_) return true;
  std::lock_guard<std::mutex> guard(saveMutex_);
  // Read before the snapshot: a change landing in between is in the file yet still counts as
  // unsaved, which costs one extra write. Read afterwards, a change missed by the snapshot could
  // pass as saved.
  const uint64_t generation = generation_.load();
  std::vector<std::pair<std::string, std::string>> entries = cache_.Snapshot();
  nlohmann::json root = nlohmann::json::object();  // members come out sorted by key
  for (auto& [key, text] : entries) root[key] = std::move(text);
  // A failed write leaves savedGeneration_ alone, so unsaved changes stay pending for the next
  // SaveIfChanged.
  if (!file_->Save(JsonUtil::ToJson(root))) return false;
  savedGeneration_ = generation;
  return true;
}

bool KDataPool::SaveIfChanged() {
  {
    // The lock ends with this block because SaveData takes the same non-recursive mutex.
    std::lock_guard<std::mutex> guard(saveMutex_);
    if (savedGeneration_ == generation_.load()) return true;
  }
  return SaveData();
}

}  // namespace kovrin
