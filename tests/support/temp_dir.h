#pragma once
// A fresh, uniquely named folder under the system's temporary folder, removed (with
// everything in it) when the object goes.
#include <filesystem>
#include <string>

namespace rp::test {

class TempDir {
 public:
  explicit TempDir(const std::string& name);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // `relative` inside the folder.
  std::filesystem::path operator/(const std::string& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

// Writes `text` to `path`, creating its folder.
void WriteText(const std::filesystem::path& path, const std::string& text);
// The whole file ("" when it cannot be read).
std::string ReadText(const std::filesystem::path& path);

}  // namespace rp::test
