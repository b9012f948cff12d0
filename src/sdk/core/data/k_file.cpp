/*
 * Reads and writes one text file whose path GetFilePath works out afresh on each call. That call
 * also creates the folder, so even Load and Exists can leave an empty folder behind. Errors come
 * back as false, an empty optional or an empty string.
 */
#include "sdk/core/data/k_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/atomic_file.h"
#include "sdk/core/log/k_logger.h"

namespace kovrin {

namespace fs = std::filesystem;

namespace {
constexpr const char* kExtension = ".txt";
}

KFile::KFile(std::string persistentDataPath, std::string fileName)
    : persistentDataPath_(std::move(persistentDataPath)), fileName_(std::move(fileName)) {}

std::string KFile::GetFilePath() const {
  std::string name = fileName_;
  // "Sdk/Data" becomes "Sdk/Data.txt", while "a.txt" stays as it is. The length test comes first
  // because size() - 4 would wrap round on a shorter name.
  if (name.size() < 4 || name.compare(name.size() - 4, 4, kExtension) != 0) name += kExtension;
  const fs::path path = fs::path(persistentDataPath_) / "data" / name;
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  if (ec) CoreLogger().Error("cannot create the folder " + path.parent_path().string() + ": " + ec.message());
  return path.string();
}

bool KFile::Save(const std::string& text) const {
  const std::string path = GetFilePath();
  std::string error;
  if (rp::WriteFileAtomically(path, text, error)) return true;
  CoreLogger().Error("the file " + path + " was not saved: " + error);
  return false;
}

bool KFile::Append(const std::string& text) const {
  const std::string path = GetFilePath();
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << text;
  out.flush();
  if (out) return true;
  CoreLogger().Error("the file " + path + " could not be appended to");
  return false;
}

std::optional<std::string> KFile::Load() const {
  std::ifstream in(GetFilePath(), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file passes this test and gives an empty string, not nullopt.
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool KFile::Exists() const {
  std::error_code ec;
  return fs::exists(GetFilePath(), ec);
}

bool KFile::Delete() const {
  std::error_code ec;
  // Removing a file that does not exist sets no error, so that counts as success.
  fs::remove(GetFilePath(), ec);
  return !ec;
}

std::string KFile::KeepAside() const {
  const std::string path = GetFilePath();
  // With .bad-1 and .bad-2 taken, the file becomes .bad-3; after .bad-999 it gives up.
  for (int n = 1; n < 1000; ++n) {
    const std::string aside = path + ".bad-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    fs::rename(path, aside, ec);
    return ec ? std::string() : aside;
  }
  return {};
}

}  // namespace kovrin
