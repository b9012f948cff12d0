#pragma once
// KFile: one of the SDK's text files, kept in the folder "data" of the persistent data
// folder. The name gets ".txt" unless it already ends with it; a name with a folder part
// ("Sdk/Data") lives in that folder under "data", created when missing. Saves replace the
// file atomically (temp file, flush, rename), so a kill at any moment leaves the old text
// or the new one. Failures are logged with the path and reported, never thrown.
#include <optional>
#include <string>

namespace kovrin {

class KFile {
 public:
  KFile(std::string persistentDataPath, std::string fileName);

  // The file's full path; creates its folder when missing.
  std::string GetFilePath() const;
  // Replaces the file with `text`. False (logged) on failure; the old file stays.
  bool Save(const std::string& text) const;
  // Appends `text`, creating the file when needed. False (logged) on failure.
  bool Append(const std::string& text) const;
  // The whole text; nothing when the file is missing or unreadable.
  std::optional<std::string> Load() const;
  bool Exists() const;
  // Removes the file; true when it is gone.
  bool Delete() const;
  // Moves a damaged file aside to the first free "<name>.bad-<n>"; returns that path
  // (empty when it could not).
  std::string KeepAside() const;

 private:
  std::string persistentDataPath_;
  std::string fileName_;
};

}  // namespace kovrin
