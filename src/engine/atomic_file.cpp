/*
 * Two ways of getting bytes onto disk, plus the cleanup of what an interrupted replacement leaves
 * behind. A replacement goes through a fresh temp file beside the target: write, sync, close,
 * rename, sync the folder, and only then tell the hook. An append writes straight to the target
 * and syncs it. The name built in OpenTemp and the pattern accepted by IsAtomicTempName must
 * change together, or leftovers are no longer recognised.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace rp {

namespace fs = std::filesystem;

namespace {

// Built on first use, so the hook can be set or called from another file's static initialisation.
FileWrittenHook& Hook() {
  static FileWrittenHook hook;
  return hook;
}

// Makes the rename itself durable; a folder that cannot be opened is no reason to fail.
void SyncFolder(const fs::path& folder) {
  // A bare file name such as "prefs.json" has an empty parent, which means the working folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates the folder of `target` when missing.
bool MakeFolderOf(const fs::path& target, std::string& error) {
  const fs::path folder = target.parent_path();
  std::error_code ec;
  // With no folder part, ec stays clear and the call succeeds without touching the disk.
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) error = "cannot create folder " + folder.string() + ": " + ec.message();
  return !ec;
}

// Writes all of `bytes` to `fd`; false with errno set when it could not.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before any byte was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that returns 0 sets no errno; EIO gives the caller something to describe.
      if (n == 0) errno = EIO;
      return false;
    }
    // write may take only part of the range; the next pass continues after it.
    done += size_t(n);
  }
  return true;
}

// Opens a new temp file next to `path` that no other write uses; -1 on failure.
int OpenTemp(const std::string& path, std::string& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The process id separates processes and the atomic counter separates threads and successive
    // writes within one.
    temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL makes open fail on an existing name instead of sharing that file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // A name left by an earlier process with the same id: take the next one.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  const fs::path target(path);
  if (!MakeFolderOf(target, error)) return false;
  std::string temp;
  const int fd = OpenTemp(path, temp);
  if (fd < 0) {
    error = "cannot write " + temp + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved now because close may change errno.
  const int writeErrno = errno;
  // close stands on the left of && so that the descriptor is released even after a failed write.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    error = "cannot write " + temp + ": " + std::strerror(writeErrno ? writeErrno : errno);
    ::unlink(temp.c_str());
    return false;
  }
  // Both names are in one folder, so the rename replaces the target in a single step.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path + ": " + std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  NotifyFileWritten(path);
  return true;
}

bool AppendToFileDurably(const std::string& path, const std::string& bytes, std::string& error) {
  if (!MakeFolderOf(fs::path(path), error)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeErrno = errno;
  ::close(fd);
  if (!ok) {
    error = "cannot write " + path + ": " + std::strerror(writeErrno);
    return false;
  }
  NotifyFileWritten(path);
  return true;
}

void SetFileWrittenHook(FileWrittenHook hook) { Hook() = std::move(hook); }

void NotifyFileWritten(const std::string& path) {
  // Calling an empty std::function throws, hence the test.
  if (Hook()) Hook()(path);
}

bool IsAtomicTempName(const std::string& name) {
  const size_t at = name.rfind(".tmp");
  if (at == std::string::npos || at == 0) return false;
  // For "prefs.json.tmp-812-3" this is "-812-3": the second dash is at 4, leaving "812" and "3",
  // both digits, so the name matches. ".tmp--3" after a name fails because its first number is
  // empty.
  const std::string rest = name.substr(at + 4);
  if (rest.empty()) return true;  // the older fixed name
  if (rest[0] != '-') return false;
  const size_t dash = rest.find('-', 1);
  return dash != std::string::npos && AllDigits(rest.substr(1, dash - 1)) && AllDigits(rest.substr(dash + 1));
}

std::vector<std::string> RemoveStaleTempFiles(const std::string& folder) {
  std::vector<std::string> removed;
  std::error_code ec;
  // The error_code forms end the walk instead of throwing, so a missing folder gives an empty
  // list.
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || !IsAtomicTempName(it->path().filename().string())) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) removed.push_back(it->path().string());
  }
  return removed;
}

}  // namespace rp
