/*
 * Builds a folder name from the process id, a counter shared by the whole process and the caller's
 * label, so parallel test processes and several folders in one test do not collide.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with the object.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace kovrin::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& name) {
    static std::atomic<int> serial{0};
    path_ = std::filesystem::temp_directory_path() /
            ("rp_sdk_" + std::to_string(::getpid()) + "_" + std::to_string(serial++) + "_" + name);
    // Process ids are reused, so files of an earlier run may still be here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code form reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace kovrin::test
